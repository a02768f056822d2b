#pragma once

// Window geometry is stated in twips: 15 twips to a logical pixel.
namespace twips {

constexpr int PerPixel = 15;

constexpr int ToPixels(int t) { return t / PerPixel; }
constexpr int FromPixels(int px) { return px * PerPixel; }

} // namespace twips
