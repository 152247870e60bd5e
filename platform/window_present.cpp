#include "graph/graph.h"
#include "platform/platform.h"
#include "platform/window.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace {

// Every variable of presenting, so that starting to present in a new window renews them all.
struct PresentState {
    PictureLayout Layout;
    // Only where the window has no surface of its own: a renderer, its texture and the pixels
    // staged for it.
    SDL_Renderer* Renderer = nullptr;
    SDL_Texture* Texture = nullptr;
    std::vector<std::uint32_t> Pixels;
    // Palette numbers in the pixel format of the surface or of the texture.
    std::uint32_t Colours[16] = {};
    // The next present redraws the whole window: it was exposed, resized or is new.
    bool WholeWindowDue = true;
};

PresentState State;

} // namespace

PictureLayout& Layout = State.Layout;

namespace {

SDL_Renderer*& Renderer = State.Renderer;
SDL_Texture*& Texture = State.Texture;
std::vector<std::uint32_t>& Pixels = State.Pixels;
std::uint32_t (&Colours)[16] = State.Colours;
bool& WholeWindowDue = State.WholeWindowDue;
// The texture holds the screen unscaled; the renderer scales it.
const PictureLayout TextureLayout = LayOut(ScreenWidth, MaxScreenHeight);

void MapColours(const SDL_PixelFormat* Format) {
    for (int I = 0; I < 16; ++I)
        Colours[I] = SDL_MapRGB(Format, PaletteRgb[I][0], PaletteRgb[I][1], PaletteRgb[I][2]);
}

SDL_Rect ToSdl(const ScreenRect& R) {
    return {R.X, R.Y, R.Width, R.Height};
}

// Changes go to the window's own surface, in software: no GPU context for a 16-colour picture.
bool PresentToSurface(const ScreenRect* Parts, int Count) {
    SDL_Surface* Surface = SDL_GetWindowSurface(Window);
    if (!Surface) return false;
    if (Surface->w != Layout.WindowWidth || Surface->h != Layout.WindowHeight) {
        Layout = LayOut(Surface->w, Surface->h);
        WholeWindowDue = true;
    }
    if (SDL_MUSTLOCK(Surface) && SDL_LockSurface(Surface) != 0) return false;
    auto* Target = static_cast<std::uint8_t*>(Surface->pixels);
    if (WholeWindowDue) {
        MapColours(Surface->format);
        SDL_FillRect(Surface, nullptr, Colours[Black]);
        ScaleInto(Layout, {0, 0, ScreenWidth, MaxScreenHeight}, FrameBuffer(), Colours, Target,
                  Surface->pitch);
    } else {
        for (int I = 0; I < Count; ++I)
            ScaleInto(Layout, Parts[I], FrameBuffer(), Colours, Target, Surface->pitch);
    }
    if (SDL_MUSTLOCK(Surface)) SDL_UnlockSurface(Surface);
    if (WholeWindowDue) {
        WholeWindowDue = false;
        return SDL_UpdateWindowSurface(Window) == 0;
    }
    SDL_Rect Rects[MaxScreenHeight];
    int Shown = 0;
    for (int I = 0; I < Count; ++I) {
        const ScreenRect R = WindowRect(Layout, Parts[I]);
        if (R.Width > 0 && R.Height > 0) Rects[Shown++] = ToSdl(R);
    }
    return Shown == 0 || SDL_UpdateWindowSurfaceRects(Window, Rects, Shown) == 0;
}

bool CreateTexture() {
    if (Texture) SDL_DestroyTexture(Texture);
    Texture = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                ScreenWidth, MaxScreenHeight);
    WholeWindowDue = true;
    return Texture != nullptr;
}

// Changes go to the renderer's texture, which is then drawn whole.
void PresentWithRenderer(const ScreenRect* Parts, int Count) {
    if (!Texture) return;
    int Width = 0, Height = 0;
    if (SDL_GetRendererOutputSize(Renderer, &Width, &Height) != 0) return;
    if (Width != Layout.WindowWidth || Height != Layout.WindowHeight) {
        Layout = LayOut(Width, Height);
        WholeWindowDue = true;
    }
    const ScreenRect Whole = {0, 0, ScreenWidth, MaxScreenHeight};
    if (WholeWindowDue) {
        Parts = &Whole;
        Count = 1;
    }
    if (Count == 0) return;
    auto* Staged = reinterpret_cast<std::uint8_t*>(Pixels.data());
    const int Pitch = ScreenWidth * static_cast<int>(sizeof(std::uint32_t));
    for (int I = 0; I < Count; ++I) {
        const ScreenRect& P = Parts[I];
        ScaleInto(TextureLayout, P, FrameBuffer(), Colours, Staged, Pitch);
        const SDL_Rect R = ToSdl(P);
        SDL_UpdateTexture(Texture, &R, Pixels.data() + P.Y * ScreenWidth + P.X, Pitch);
    }
    const SDL_Rect Shown = ToSdl(WindowRect(Layout, Whole));
    SDL_SetRenderDrawColor(Renderer, 0, 0, 0, 255);
    SDL_RenderClear(Renderer);
    SDL_RenderCopy(Renderer, Texture, nullptr, &Shown);
    SDL_RenderPresent(Renderer);
    WholeWindowDue = false;
}

} // namespace

bool StartPresenting() {
    StopPresenting();
    State = PresentState{};
    const SDL_Surface* Surface = SDL_GetWindowSurface(Window);
    if (Surface && Surface->format->BytesPerPixel == 4) return true;
    // A display without a window surface of 32-bit pixels (Wayland without X) takes a renderer.
    Renderer = SDL_CreateRenderer(Window, -1, 0);
    if (!Renderer) Renderer = SDL_CreateRenderer(Window, -1, SDL_RENDERER_SOFTWARE);
    if (!Renderer || !CreateTexture()) return false;
    Pixels.resize(static_cast<std::size_t>(ScreenWidth) * MaxScreenHeight);
    SDL_PixelFormat* Format = SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888);
    if (!Format) return false;
    MapColours(Format);
    SDL_FreeFormat(Format);
    return true;
}

void StopPresenting() {
    if (Texture) SDL_DestroyTexture(Texture);
    if (Renderer) SDL_DestroyRenderer(Renderer);
    Texture = nullptr;
    Renderer = nullptr;
}

void Present() {
    if (!Window) return;
    ScreenRect Parts[MaxScreenHeight];
    const int Count = TakeChangedRegion(Parts, MaxScreenHeight);
    if (Renderer)
        PresentWithRenderer(Parts, Count);
    else if (!PresentToSurface(Parts, Count))
        WholeWindowDue = true;
}

void PresentWhole() {
    WholeWindowDue = true;
    Present();
}

void RenewTexture() {
    if (Renderer && CreateTexture()) Present();
}
