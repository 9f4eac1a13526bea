// The bodies: the Earth, the Moon, the satellite and the Sun, and the small icons made from them.
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "window/pictures/Pictures.h"

namespace halvex::pictures {

namespace {

struct V3 {
    double x, y, z;
};
double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Norm(V3 a) {
    const double l = std::sqrt(Dot(a, a));
    return {a.x / l, a.y / l, a.z / l};
}
double Clamp01(double t) { return std::clamp(t, 0.0, 1.0); }
double Smooth(double e0, double e1, double t) {
    t = Clamp01((t - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
double Mix(double a, double b, double t) { return a + (b - a) * t; }

struct Rgb {
    double r, g, b;
};
Rgb Mix(Rgb a, Rgb b, double t) { return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t)}; }
Rgb Scale(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }
QRgb ToPixel(Rgb c) {
    auto q = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
    return qRgb(q(c.r), q(c.g), q(c.b));
}

// Our own hash and value noise, so that every build draws the same bodies.
double Lattice(int x, int y, int z, uint32_t seed) {
    uint32_t h = seed ^ (static_cast<uint32_t>(x) * 0x8da6b343u) ^ (static_cast<uint32_t>(y) * 0xd8163841u) ^
                 (static_cast<uint32_t>(z) * 0xcb1ab31fu);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xffffffu) / double(0xffffff);
}

double Noise(double x, double y, double z, uint32_t seed) {
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y)),
              iz = static_cast<int>(std::floor(z));
    const double fx = Smooth(0, 1, x - ix), fy = Smooth(0, 1, y - iy), fz = Smooth(0, 1, z - iz);
    auto edge = [&](int dy, int dz) {
        return Mix(Lattice(ix, iy + dy, iz + dz, seed), Lattice(ix + 1, iy + dy, iz + dz, seed), fx);
    };
    return Mix(Mix(edge(0, 0), edge(1, 0), fy), Mix(edge(0, 1), edge(1, 1), fy), fz);
}

// Fractal noise in 0..1; sampled on the sphere so that the surface has no seam.
double Fbm(V3 p, uint32_t seed, int octaves) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * Noise(p.x, p.y, p.z, seed + static_cast<uint32_t>(i) * 101u);
        norm += amp;
        amp *= 0.5;
        p = {p.x * 2.03, p.y * 2.03, p.z * 2.03};
    }
    return sum / norm;
}

// Small deterministic generator for crater placement.
struct Rng {
    uint32_t s;
    double Next() {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / double(1u << 24);
    }
};

// Sunlight from the upper left, slightly towards the viewer (x right, y down, z out of the screen).
const V3 Light = Norm({-0.55, -0.5, 0.67});

// Walks every pixel of the disc inscribed in the canvas; shade() gives the colour for a surface normal.
// The edge is antialiased against the black background.
template <class Shade>
void ShadeDisc(QImage& img, Shade shade) {
    const double cx = img.width() / 2.0, cy = img.height() / 2.0;
    const double rx = cx - 0.5, ry = cy - 0.5, rMin = std::min(rx, ry);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            const double r = std::sqrt(u * u + v * v);
            const double cover = Clamp01((1 - r) * rMin + 0.5);
            if (cover <= 0) continue;
            const double z = r < 1 ? std::sqrt(1 - r * r) : 0;
            const V3 n = r < 1 ? V3{u, v, z} : V3{u / r, v / r, 0};
            line[x] = ToPixel(Scale(shade(n, (1 - std::min(r, 1.0)) * rMin), cover));
        }
    }
}

// Turns the view so that the drawn face shows a good share of land; y of the result points north.
V3 Globe(V3 n) {
    const double tilt = 0.38, turn = 2.1;
    const V3 a{n.x, -n.y * std::cos(tilt) + n.z * std::sin(tilt), n.y * std::sin(tilt) + n.z * std::cos(tilt)};
    return {a.x * std::cos(turn) + a.z * std::sin(turn), a.y, -a.x * std::sin(turn) + a.z * std::cos(turn)};
}

void PaintEarth(QImage& img) {
    const Rgb deep{6, 32, 104}, shallow{24, 96, 172}, green{46, 120, 44}, forest{26, 84, 36}, dry{156, 128, 78},
        ice{236, 242, 248}, cloud{250, 252, 255}, air{110, 170, 255};
    ShadeDisc(img, [&](V3 n, double edgePx) {
        const V3 g = Globe(n);
        const V3 p{g.x * 1.25, g.y * 1.25, g.z * 1.25};
        const double land = Fbm(p, 11, 6);
        const double lat = std::abs(g.y);
        const double sea = 0.52;
        Rgb c;
        if (land < sea) {
            c = Mix(shallow, deep, Smooth(0.0, 0.09, sea - land));
        } else {
            const double moist = Fbm({p.x * 2.5 + 7, p.y * 2.5, p.z * 2.5}, 23, 4);
            c = Mix(green, forest, Smooth(0.45, 0.65, moist));
            c = Mix(c, dry, Smooth(0.5, 0.7, 1 - moist + (0.25 - std::abs(lat - 0.35)) * 0.6));
            c = Mix(c, Scale(c, 1.25), Smooth(0.0, 0.2, land - sea));
        }
        const double polar = lat + (Fbm({p.x * 3, p.y * 3, p.z * 3}, 5, 3) - 0.5) * 0.25;
        c = Mix(c, ice, Smooth(0.93, 0.96, polar));
        // Clouds drift along the parallels, so the noise is stretched east-west.
        const double wisp = Fbm({g.x * 2.6 + 3, g.y * 7.0, g.z * 2.6}, 37, 5);
        const double cloudy = Smooth(0.6, 0.74, wisp) * 0.8;
        c = Mix(c, cloud, cloudy);

        const double diffuse = Dot(n, Light);
        const double light = 0.16 + 0.95 * Smooth(-0.25, 1.0, diffuse);
        c = Scale(c, light);
        if (land < sea) {
            const V3 h = Norm({Light.x, Light.y, Light.z + 1});
            const double glint = std::pow(std::max(0.0, Dot(n, h)), 60) * 110 * (1 - cloudy);
            c = {c.r + glint, c.g + glint, c.b + glint};
        }
        // Atmosphere: haze towards the limb and a thin bright rim, stronger on the day side.
        const double day = 0.35 + 0.65 * Smooth(-0.3, 0.6, diffuse);
        c = Mix(c, Scale(air, day), std::pow(1 - n.z, 3) * 0.75);
        c = Mix(c, Scale({150, 200, 255}, day), 0.6 * Clamp01(1 - edgePx / 2.5));
        return c;
    });
}

struct Crater {
    V3 c;
    double a;      // angular radius
    double reach;  // cosine of the angle where the rim has fallen away
};

void PaintMoon(QImage& img) {
    std::vector<Crater> craters;
    Rng rng{20240611u};
    // Many small craters and a few large ones, kept apart so that they do not pile up into bubbles.
    for (int i = 0; i < 400 && craters.size() < 90; ++i) {
        const double x = rng.Next() * 2 - 1, y = rng.Next() * 2 - 1;
        const double r2 = x * x + y * y;
        const double size = rng.Next();
        if (r2 > 0.97) continue;
        const double a = 0.018 + 0.15 * size * size * size * size;
        const Crater k{Norm({x, y, std::sqrt(1 - r2)}), a, std::cos(1.3 * a)};
        const bool apart = std::none_of(craters.begin(), craters.end(), [&](const Crater& o) {
            return std::acos(std::clamp(Dot(k.c, o.c), -1.0, 1.0)) < (k.a + o.a) * 1.1;
        });
        if (apart) craters.push_back(k);
    }
    const double lx = Light.x / std::hypot(Light.x, Light.y), ly = Light.y / std::hypot(Light.x, Light.y);
    ShadeDisc(img, [&](V3 n, double) {
        double albedo = 0.72;
        albedo -= 0.34 * Smooth(0.48, 0.58, Fbm({n.x * 1.4 + 4, n.y * 1.4, n.z * 1.4}, 71, 5));  // maria
        albedo += (Fbm({n.x * 9, n.y * 9, n.z * 9}, 73, 4) - 0.5) * 0.22;
        double relief = 0;
        for (const Crater& k : craters) {
            const double d = Dot(n, k.c);
            if (d <= k.reach) continue;  // beyond the rim's fall, cheaply
            const double t = std::acos(std::clamp(d, -1.0, 1.0)) / k.a;
            if (t >= 1.3) continue;
            double dx = n.x - k.c.x, dy = n.y - k.c.y;
            const double len = std::hypot(dx, dy);
            const double towardLight = len > 1e-9 ? (dx * lx + dy * ly) / len : 0;
            // Height across the crater: a bowl inside, a raised rim falling away outside. A slope that rises
            // away from the light is in shadow, so the sunward wall of the bowl is dark and the far one lit.
            double slope;
            if (t < 1) {
                albedo *= 0.96;
                slope = 2 * t;
            } else {
                const double fall = 1 - (t - 1) / 0.3;
                albedo += 0.03 * fall;
                slope = -1.4 * fall;
            }
            relief -= 0.35 * slope * towardLight;
        }
        const double diffuse = Dot(n, Light);
        const double light =
            std::max(0.0, 0.14 + 0.95 * Smooth(-0.2, 1.0, diffuse) + relief * 0.5 * Clamp01(diffuse + 0.3));
        const double v = 255 * Clamp01(albedo) * light;
        return Rgb{v, v * 0.985, v * 0.95};
    });
}

// The satellite in its own 224 x 206 drawing space, so that the legend icon can reuse it.
void DrawSatellite(QPainter& p) {
    const QColor frameDark(20, 24, 40), strut(170, 170, 175);
    // Struts from the body to the panels.
    p.setPen(QPen(strut, 5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(70, 118), QPointF(154, 118));
    // Solar panels: blue cells in a dark frame.
    for (const double left : {6.0, 152.0}) {
        const QRectF panel(left, 86, 66, 64);
        QLinearGradient cells(panel.topLeft(), panel.bottomRight());
        cells.setColorAt(0, QColor(70, 120, 230));
        cells.setColorAt(0.5, QColor(30, 64, 170));
        cells.setColorAt(1, QColor(18, 40, 120));
        p.setPen(QPen(QColor(190, 190, 200), 3));
        p.setBrush(cells);
        p.drawRect(panel);
        p.setPen(QPen(frameDark, 2));
        for (int i = 1; i < 4; ++i) {
            const double x = panel.left() + panel.width() * i / 4;
            p.drawLine(QPointF(x, panel.top() + 2), QPointF(x, panel.bottom() - 2));
        }
        for (int i = 1; i < 4; ++i) {
            const double y = panel.top() + panel.height() * i / 4;
            p.drawLine(QPointF(panel.left() + 2, y), QPointF(panel.right() - 2, y));
        }
    }
    // Body wrapped in gold foil.
    const QRectF body(84, 76, 56, 82);
    QLinearGradient foil(body.topLeft(), body.topRight());
    foil.setColorAt(0, QColor(255, 222, 120));
    foil.setColorAt(0.45, QColor(222, 170, 60));
    foil.setColorAt(1, QColor(140, 96, 30));
    p.setPen(QPen(QColor(90, 60, 20), 2));
    p.setBrush(foil);
    p.drawRoundedRect(body, 5, 5);
    p.setPen(QPen(QColor(120, 80, 25, 160), 1.5));
    p.drawLine(QPointF(86, 104), QPointF(138, 104));
    p.drawLine(QPointF(86, 132), QPointF(138, 132));
    // Antenna mast and dish on top.
    p.setPen(QPen(strut, 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(112, 76), QPointF(112, 50));
    QPainterPath dish;
    dish.moveTo(72, 22);
    dish.quadTo(112, 78, 152, 22);
    dish.quadTo(112, 34, 72, 22);
    QLinearGradient white(QPointF(72, 20), QPointF(152, 50));
    white.setColorAt(0, QColor(250, 250, 252));
    white.setColorAt(1, QColor(140, 145, 160));
    p.setPen(QPen(QColor(90, 95, 110), 2));
    p.setBrush(white);
    p.drawPath(dish);
    p.setPen(QPen(strut, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(112, 44), QPointF(112, 10));
    p.setBrush(QColor(230, 60, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(112, 9), 4.5, 4.5);
    // A short whip antenna below.
    p.setPen(QPen(strut, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(112, 158), QPointF(112, 194));
}

void PaintSun(QImage& img) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(img.width() / 2.0, img.height() / 2.0);
    const double r = img.width() / 2.0, core = r * 0.7;
    QRadialGradient glow(c, r);
    glow.setColorAt(0, QColor(255, 230, 120, 255));
    glow.setColorAt(0.6, QColor(255, 190, 50, 230));
    glow.setColorAt(0.75, QColor(255, 150, 30, 110));
    glow.setColorAt(0.88, QColor(255, 120, 20, 40));
    glow.setColorAt(1, QColor(255, 100, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r, r);
    // The disc, darker towards its limb.
    QRadialGradient disc(c, core, QPointF(c.x() - core * 0.2, c.y() - core * 0.2));
    disc.setColorAt(0, QColor(255, 255, 225));
    disc.setColorAt(0.5, QColor(255, 232, 90));
    disc.setColorAt(0.85, QColor(255, 190, 30));
    disc.setColorAt(1, QColor(245, 150, 20));
    p.setBrush(disc);
    p.drawEllipse(c, core, core);
}

void PaintWindowIcon(QImage& img) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF c(16, 16);
    const auto orbit = [&](int from, int span) {
        p.setPen(QPen(QColor(120, 200, 255), 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(1.5, 8, 29, 16), from * 16, span * 16);
    };
    orbit(0, 180);  // the far half passes behind the Earth
    // Small bodies of their own: the icon is needed at start-up, the full-size bodies only when shown.
    const auto body = [](void (*paint)(QImage&), int drawn, int shown) {
        QImage big(drawn, drawn, QImage::Format_ARGB32_Premultiplied);
        big.fill(Qt::black);
        paint(big);
        return big.scaled(shown, shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    p.drawImage(QPointF(c.x() - 9.5, c.y() - 9.5), body(PaintEarth, 76, 19));
    orbit(180, 180);
    const QImage moon = body(PaintMoon, 28, 7);
    p.drawImage(QPointF(24, 18), moon);
}

void PaintSatIcon(QImage& img) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(img.width() / 2.0, img.height() / 2.0);
    p.rotate(-30);
    p.scale(0.18, 0.18);
    p.translate(-112, -103);
    DrawSatellite(p);
}

}  // namespace

void PaintBody(Pic pic, QImage& canvas) {
    switch (pic) {
        case Pic::Earth: PaintEarth(canvas); break;
        case Pic::Moon: PaintMoon(canvas); break;
        case Pic::Sun: PaintSun(canvas); break;
        case Pic::SatIcon: PaintSatIcon(canvas); break;
        case Pic::WindowIcon: PaintWindowIcon(canvas); break;
        case Pic::Satellite: {
            QPainter p(&canvas);
            p.setRenderHint(QPainter::Antialiasing);
            DrawSatellite(p);
            break;
        }
        default: break;
    }
}

}  // namespace halvex::pictures
