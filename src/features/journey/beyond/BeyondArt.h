#pragma once

#include <array>
#include <string>
#include <string_view>

// The names, tales and pictures of the lamp trail, for every page that shows one of its lamps or foes.
namespace jichuan {

class Kit;
class Node;
struct Hero;
struct Rect;

// By area.
inline constexpr std::array BeyondLands{"岸灯渡", "听雨坊", "晒秋坡", "雪夜关"};
inline constexpr std::array BeyondKeepers{"灯鹭", "伞蛙", "穗鼠", "雪角羊"};
inline constexpr std::array BeyondLamps{"莲灯", "伞灯", "谷灯", "雪灯"};

std::string BeyondTitle(int node);
// The lamp's number and its title.
std::string BeyondName(int node);
// The first tales of some areas remember what the hero decided on the main road.
std::string BeyondStory(const Hero& h, int node);
std::string BeyondFoe(int node, int enemy);
std::string BeyondRule(const Hero& h, int node);
// One side of a coming fight: its name, health and attack.
std::string Strength(std::string_view side, int hp, int attack);

// A crop of one cell of a 2 x 2 sheet of landscapes, at most `span` wide. It stands on `floor` (given for the upper
// row), so a wide box loses sky rather than ground.
Rect StandingCrop(int cell, float aspect, float span, float floor);

void BeyondLamp(Kit& ui, int area, float x, float y, float w);
void BeyondLandscape(Kit& ui, int region, float x, float y, float w, float h);
// The area's keeper at every third lamp, else the ordinary foe.
Node& BeyondOpponent(Kit& ui, int node, int enemy, float cx, float ground, float width);

}  // namespace jichuan
