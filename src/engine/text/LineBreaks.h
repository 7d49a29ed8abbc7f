#pragma once

/// A line may break at a space, and anywhere in Japanese but before a closing mark or after an opening one.
bool mayBreakBetween(char32_t before, char32_t after);
