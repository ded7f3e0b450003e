#include "gameplay/core/plot_item_box.h"

ENG_REGISTER_COMPONENT(PlotItemBox);
