#pragma once
// The whole art library in one include.

#include "art/background.h"
#include "art/button.h"
#include "art/card.h"
#include "art/chip.h"
#include "art/countdown.h"
#include "art/game_icon.h"
#include "art/horse.h"
#include "art/number_tile.h"
#include "art/paint_kit.h"
#include "art/palette.h"
#include "art/panel.h"
#include "art/ping_pong.h"
#include "art/symbol_icon.h"
#include "art/wheel.h"
#include "art/zodiac.h"
