#pragma once

class TRegistry;

namespace SampleContent {
// Writes the sample groups through `reg`, which is left on the last key written.
void write(TRegistry &reg);
}
