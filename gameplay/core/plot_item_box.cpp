/*
 * Registers the story item's component type; its data and field descriptions stay inline.
 */
#include "gameplay/core/plot_item_box.h"

#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(PlotItemBox);
