#pragma once
// The engine's widgets, drawn with its own display objects.
#include "engine/widget/button.hpp"
#include "engine/widget/clip_group.hpp"
#include "engine/widget/scroll_view.hpp"
#include "engine/widget/slider.hpp"
#include "engine/widget/switch.hpp"
#include "engine/widget/table_view.hpp"
