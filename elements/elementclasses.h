#pragma once

// Registers every element class by name, in the order the palette shows them.
// Each program calls it once at start-up, before any form is loaded.
void RegisterElementClasses();
