#pragma once

// The whole rules model, for pages and handlers that draw on several subjects.
#include "rules/Battle.h"
#include "rules/Chests.h"
#include "rules/Core.h"
#include "rules/Cultivation.h"
#include "rules/Growth.h"
#include "rules/Hero.h"
#include "rules/Options.h"
#include "rules/Plans.h"
#include "rules/Preparation.h"
#include "rules/Records.h"
#include "rules/Road.h"
#include "rules/Tables.h"
