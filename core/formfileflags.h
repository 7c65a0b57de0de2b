#pragma once

// The flags of a load or save, as callers pass them (the bit values).
enum TFormFileFlag {
    ffLayout = 1, // the "GUI" block: pages and every element's design
    ffValues = 2, // the "Reply" block: filled-in values
    ffInformation = 4, // refresh the information defaults, write "Information"
    ffPlain = 8, // plain XML instead of a zlib stream
    ffTextList = 16, // with ffPlain: "path=text" lines instead of XML
};
using TFormFileFlags = int;

// The combinations in use.
constexpr TFormFileFlags ffTemplate = ffLayout | ffValues | ffInformation | ffPlain; // 15
constexpr TFormFileFlags ffForm = ffLayout | ffValues | ffInformation; // 7
