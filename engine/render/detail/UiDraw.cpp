#include "engine/render/detail/UiDraw.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprites.h"
#include "engine/render/detail/PassState.h"
#include "engine/render/detail/Renderer.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::detail {

namespace {

constexpr float kPi = 3.14159265358979323846f;
const Vec4 kHighlight{1.0f, 0.85f, 0.2f, 1.0f};

// A point of the element's rectangle by its (u, v) in 0 … 1 (v up), in canvas space.
Vec3 at(const ui::DrawItem& d, float u, float v) {
  const Vec2 bl = d.corners[0], tl = d.corners[1], br = d.corners[3];
  const Vec2 p = bl + (br - bl) * u + (tl - bl) * v;
  return {p, 0.0f};
}

// Sub-rectangle (u0, v0) … (u1, v1) of the element with the matching part of the texture.
void part(Renderer& r, GLuint tex, const ui::DrawItem& d, Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi, Vec4 colour) {
  const Vec3 p[4] = {at(d, lo.x, hi.y), at(d, hi.x, hi.y), at(d, hi.x, lo.y), at(d, lo.x, lo.y)};
  // Texture rows run top to bottom, canvas v runs bottom to top.
  r.quad(tex, false, p, {uvLo.x, 1.0f - uvHi.y}, {uvHi.x, 1.0f - uvLo.y}, colour);
}

void drawImage(Renderer& r, const ui::DrawItem& d) {
  const ui::Image& img = *d.image;
  TexturePtr sprite;
  if (!img.sprite.empty()) {
    sprite = sprites::find(img.sprite);
    if (!sprite)
      log::warnOnce("sprite:" + img.sprite, "image \"" + img.object().name() + "\": no sprite named \"" + img.sprite + "\"");
  }
  const GLuint tex = r.texture(sprite);
  Vec2 lo(0.0f), hi(1.0f);
  if (img.preserveAspect && sprite) {
    const Vec2 size = d.localRect.size();
    const float want = static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
    const float have = size.y > 0.0f ? size.x / size.y : want;
    if (have > want) lo.x = 0.5f - 0.5f * want / have, hi.x = 1.0f - lo.x;
    else if (have < want) lo.y = 0.5f - 0.5f * have / want, hi.y = 1.0f - lo.y;
  }
  ui::DrawItem box = d;  // the drawn rectangle after aspect fitting
  const Vec3 c0 = at(d, lo.x, lo.y), c1 = at(d, lo.x, hi.y), c2 = at(d, hi.x, hi.y), c3 = at(d, hi.x, lo.y);
  box.corners = {Vec2(c0), Vec2(c1), Vec2(c2), Vec2(c3)};
  const float f = img.type == ui::ImageType::Filled ? img.fillAmount() : 1.0f;
  if (f <= 0.0f) return;
  if (img.type != ui::ImageType::Filled || f >= 1.0f || img.fillMethod != ui::FillMethod::Radial) {
    Vec2 hiFill(1.0f);
    if (img.type == ui::ImageType::Filled) (img.fillMethod == ui::FillMethod::Vertical ? hiFill.y : hiFill.x) = f;
    part(r, tex, box, Vec2(0.0f), hiFill, Vec2(0.0f), hiFill, d.color);
    return;
  }
  // Radial: clockwise from the top, as a fan of thin slices from the centre.
  const int slices = std::max(1, static_cast<int>(std::ceil(64.0f * f)));
  auto edge = [](float angle) {
    const Vec2 dir(std::sin(angle), std::cos(angle));
    const float t = 0.5f / std::max(std::abs(dir.x), std::abs(dir.y));
    return Vec2(0.5f) + dir * t;
  };
  for (int i = 0; i < slices; ++i) {
    const Vec2 a = edge(2.0f * kPi * f * static_cast<float>(i) / static_cast<float>(slices));
    const Vec2 b = edge(2.0f * kPi * f * static_cast<float>(i + 1) / static_cast<float>(slices));
    const Vec2 uvs[3] = {Vec2(0.5f), Vec2(a.x, 1.0f - a.y), Vec2(b.x, 1.0f - b.y)};
    const Vec3 p[3] = {at(box, 0.5f, 0.5f), at(box, a.x, a.y), at(box, b.x, b.y)};
    r.triangle(tex, false, p, uvs, d.color);
  }
}

// `images`: the text may be drawn as one image (Renderer::textImage). Only the screen's
// canvases use them: the world canvases are drawn while the atlas may still be written.
void drawText(Renderer& r, const ui::DrawItem& d, float pixelsPerUnit, bool images) {
  const ui::Text& t = *d.text;
  if (t.text.empty() || t.fontSize <= 0) return;
  const int px = std::clamp(static_cast<int>(std::lround(static_cast<float>(t.fontSize) * pixelsPerUnit)), 4, 256);
  const float k = static_cast<float>(px) / static_cast<float>(t.fontSize);  // layout pixels per canvas unit
  const ui::TextAnchor a = t.alignment;
  const int col = static_cast<int>(a) % 3, row = static_cast<int>(a) / 3;
  const Font::Align align = col == 0 ? Font::Align::Left : col == 1 ? Font::Align::Center : Font::Align::Right;
  const Font::VAlign valign = row == 0 ? Font::VAlign::Top : row == 1 ? Font::VAlign::Middle : Font::VAlign::Bottom;
  const Vec2 box = d.localRect.size() * k;
  const float wrap = box.x > 0.0f ? box.x : 0.0f;
  const auto& quads = r.layout(t.creationIndex(), t.text, px, t.bold, box, align, valign, wrap);
  const std::vector<Font::Quad>* rings =
      t.outline ? &r.layout(t.creationIndex(), t.text, px, t.bold, box, align, valign, wrap, true) : nullptr;
  TextLayout& laidOut = r.layouts[t.creationIndex()];
  const TextImage* image = images ? r.textImage(laidOut, false) : nullptr;
  const TextImage* ringImage = images && rings ? r.textImage(laidOut, true) : nullptr;
  // Layout pixels (origin top left, y down) to the element's frame, then to canvas space.
  auto toCanvas = [&](Vec2 q) {
    const Vec2 local(d.localRect.min.x + q.x / k, d.localRect.max.y - q.y / k);
    return Vec3(ui::apply(d.toCanvas, local), 0.0f);
  };
  auto corners = [&](Vec2 mn, Vec2 mx, Vec3 (&p)[4]) {
    p[0] = toCanvas(mn), p[1] = toCanvas({mx.x, mn.y}), p[2] = toCanvas(mx), p[3] = toCanvas({mn.x, mx.y});
  };
  // As one image, or glyph by glyph from the font's atlas.
  auto draw = [&](const TextImage* img, const std::vector<Font::Quad>& glyphs, Vec4 colour) {
    Vec3 p[4];
    if (img) {
      corners(img->min, img->max, p);
      r.quad(r.textTex, true, p, img->uv0, img->uv1, colour);
      return;
    }
    const GLuint tex = r.fontTexture();  // after the layouts: they may add to the atlas
    for (const Font::Quad& q : glyphs) {
      corners(q.min, q.max, p);
      r.quad(tex, true, p, q.uv0, q.uv1, colour);
    }
  };
  if (rings) {
    // Under the fill: each glyph's outline ring, baked into the atlas (Font::layout).
    Vec4 oc = t.outlineColor;
    oc.w *= d.color.w;
    draw(ringImage, *rings, oc);
  }
  draw(image, quads, d.color);
}

// A frame just outside the element: the focused button stands out on any background.
void drawHighlight(Renderer& r, const ui::DrawItem& d, float thickness) {
  const Vec2 size = glm::max(d.localRect.size(), Vec2(1.0f));
  const float tu = thickness / size.x, tv = thickness / size.y;
  const Vec2 bands[4][2] = {{{-tu, -tv}, {1 + tu, 0}}, {{-tu, 1}, {1 + tu, 1 + tv}}, {{-tu, 0}, {0, 1}}, {{1, 0}, {1 + tu, 1}}};
  for (const auto& b : bands) part(r, r.white, d, b[0], b[1], Vec2(0), Vec2(1), kHighlight);
}

void drawItems(Renderer& r, const std::vector<ui::DrawItem>& items, float pixelsPerUnit, bool textImages) {
  for (const ui::DrawItem& d : items) {
    if (&d == r.foldedMask) {
      r.uiTint = Vec4(0.0f);  // what follows is drawn over the mask as it was
      continue;
    }
    if (d.color.w <= 0.0f && !d.highlighted) continue;
    if (d.image) {
      ui::DrawItem lit = d;
      if (d.highlighted) lit.color = glm::min(d.color * 1.15f + Vec4(0.08f, 0.08f, 0.08f, 0.0f), Vec4(1.0f));
      drawImage(r, lit);
      if (d.highlighted) drawHighlight(r, d, 6.0f);
    } else if (d.text) {
      drawText(r, d, pixelsPerUnit, textImages);
    }
  }
}

void drawCanvas(Renderer& r, const ui::Canvas& canvas, float pixelsPerUnit) {
  ui::drawList(canvas, r.uiItems);
  drawItems(r, r.uiItems, pixelsPerUnit, false);
}

// Whether `d`, under a folded mask, shows the same drawn over it with its colours blended
// toward the mask's: its colour is all it shows (a text, a plain image, a white sprite; a
// focused button's frame too).
bool foldsUnder(Renderer& r, const ui::DrawItem& d) {
  if (d.text) return true;
  if (!d.image) return false;
  return d.image->sprite.empty() || r.whiteTexture(sprites::find(d.image->sprite));
}

// A plain image over all of `area` (canvas units), upright, drawn as one colour.
bool coversAll(const ui::DrawItem& d, const ui::Rect& area) {
  if (!d.image || d.highlighted || !d.image->sprite.empty()) return false;
  if (d.image->type == ui::ImageType::Filled && d.image->fillAmount() < 1.0f) return false;
  const float slack = 1e-3f * std::max(area.max.x, area.max.y);
  Vec2 lo(1e30f), hi(-1e30f);
  for (const Vec2 c : d.corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
  const bool upright = std::abs(d.corners[0].x - d.corners[1].x) <= slack && std::abs(d.corners[0].y - d.corners[3].y) <= slack;
  return upright && lo.x <= slack && lo.y <= slack && hi.x >= area.max.x - slack && hi.y >= area.max.y - slack;
}

}  // namespace

namespace {
// A pass into the window at the drawable size, without depth, blended.
PassState uiState(const Renderer& r) {
  PassState s;
  s.width = static_cast<int>(r.drawable.x);
  s.height = static_cast<int>(r.drawable.y);
  s.blend = Blend::Alpha;
  return s;
}
}  // namespace

void planScreenCanvases(Runtime& rt, Renderer& r, bool presenting) {
  ui::canvasesInDrawOrder(rt, ui::RenderMode::ScreenSpace, r.screenCanvases);
  if (r.screenLists.size() < r.screenCanvases.size()) r.screenLists.resize(r.screenCanvases.size());
  r.foldedMask = nullptr;
  r.presentMask = Vec4(0.0f);
  bool searching = presenting && r.maskFolding;  // all drawn so far can go over the mask
  for (std::size_t i = 0; i < r.screenCanvases.size(); ++i) {
    const ui::Canvas& c = *r.screenCanvases[i];
    std::vector<ui::DrawItem>& items = r.screenLists[i];
    const ui::Rect area = c.rect();
    if (area.max.x <= 0.0f || area.max.y <= 0.0f) {
      items.clear();
      continue;
    }
    ui::drawList(c, items);
    for (const ui::DrawItem& d : items) {
      if (!searching) break;
      if (d.color.w <= 0.0f && !d.highlighted) continue;
      if (coversAll(d, area)) {
        r.foldedMask = &d;
        r.presentMask = glm::clamp(d.color, Vec4(0.0f), Vec4(1.0f));
        searching = false;
      } else {
        searching = foldsUnder(r, d);
      }
    }
  }
}

void drawScreenCanvases(Renderer& r) {
  apply(uiState(r));
  r.uiTint = r.foldedMask ? r.presentMask : Vec4(0.0f);
  for (std::size_t i = 0; i < r.screenCanvases.size(); ++i) {
    const ui::Rect area = r.screenCanvases[i]->rect();
    if (area.max.x <= 0.0f || area.max.y <= 0.0f) continue;
    r.begin2D(glm::orthoLH_NO(0.0f, area.max.x, 0.0f, area.max.y, -1.0f, 1.0f));
    // Drawable pixels per canvas unit (window pixels may differ on high-density screens).
    const float ppu = r.drawable.y / area.max.y;
    drawItems(r, r.screenLists[i], ppu, true);
  }
  r.submit2D();
  r.foldedMask = nullptr;
  r.uiTint = Vec4(0.0f);
}

void drawWorldCanvases(Runtime& rt, Renderer& r, const Mat4& viewProj, PassState scene) {
  std::vector<ui::Canvas*>& canvases = r.uiCanvases;
  ui::canvasesInDrawOrder(rt, ui::RenderMode::WorldSpace, canvases);
  if (canvases.empty()) return;
  scene.depthTest = true;
  scene.depthWrite = false;
  scene.blend = Blend::Alpha;
  apply(scene);
  for (ui::Canvas* c : canvases) {
    const Mat4 m = viewProj * c->transform().localToWorld();
    // Glyphs are rasterised at the size one canvas unit has on screen at the canvas origin.
    const Vec4 o = m * Vec4(0, 0, 0, 1), up = m * Vec4(0, 1, 0, 1);
    float ppu = 1.0f;
    if (o.w > 0.0f && up.w > 0.0f)
      ppu = std::abs(up.y / up.w - o.y / o.w) * 0.5f * static_cast<float>(scene.height);
    r.begin2D(m);
    drawCanvas(r, *c, std::clamp(ppu, 0.05f, 8.0f));
  }
  r.submit2D();
}

void drawOverlay(Renderer& r, std::string_view line) {
  apply(uiState(r));
  const float scale = std::max(1.0f, r.drawable.y / 720.0f);
  const int px = static_cast<int>(std::round(16.0f * scale));
  r.begin2D(glm::orthoLH_NO(0.0f, r.drawable.x, r.drawable.y, 0.0f, -1.0f, 1.0f));
  float w = 0.0f;
  for (const Font::Quad& q : r.layout(Renderer::kOverlayText, line, px, false, Vec2(0.0f), Font::Align::Left,
                                      Font::VAlign::Top, 0.0f))
    w = std::max(w, q.max.x);
  r.rect({4 * scale, 4 * scale}, {12 * scale + w, 10 * scale + r.font->lineHeight(px)}, {0, 0, 0, 0.6f});
  r.text(line, {8 * scale, 6 * scale}, px, {1.0f, 1.0f, 0.6f, 1.0f});
  r.submit2D();
}

}  // namespace engine::detail
