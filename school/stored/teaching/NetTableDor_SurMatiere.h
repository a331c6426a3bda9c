// The stored layouts of the super-subjects (stored name "SURMATIERE", table TXiSurMatiere, in a
// file ".SRM" of its own in this product's bases below 11 that had one), written by the build from
// school/tables/teaching/TableDor_SurMatiere.schema (its generated
// NetTableDor_SurMatiere.schema.h lists the layouts with their sizes and offsets), and the
// instantiator that picks one.
//
// TypeNetSurMatiereDorAvant20_0_0: the label at 4 as TypeChaineCourte12 (a 16-bit length and 12
//   UTF-16 units, 26 bytes). TypeNetSurMatiereVLTAvant11_0_0 (raw, aligned): the label at 4 as a
//   length byte and 15 ANSI characters, widened from the code page.
// An older label whose length passes its field is an error of that record, the label cut there.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_SurMatiere.enregistrement.h"
#include "school/stored/teaching/NetTableDor_SurMatiere.schema.h"
