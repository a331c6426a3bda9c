// The head offices' stored layout (stored name "SIEGESOCIAL", table TXiSiegeSocial, always in the
// base's single file, from 20.0.0.0 whatever the product) and its instantiator, written by the
// build from school/tables/people/TableDor_SiegeSocial.schema (its generated
// NetTableDor_SiegeSocial.schema.h lists the layouts with their sizes and offsets).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_SiegeSocial.enregistrement.h"
#include "school/stored/people/NetTableDor_SiegeSocial.schema.h"
