// The blocks of the configuration, the single-station access, printing, resources' naming,
// statistics, forecast and absences. Current layouts (C = Canary):
//
// "PCF" (TParametresConfiguration), 146 bytes + its three texts:
//   name | Boolean 0 | Cardinal 2 (a byte) | Integer 3 | Boolean 4 | Boolean 5 | String 6 the
//   base's comment | Boolean, Int64 8 (automatic closing, locked weeks) | String 7 | Boolean 9 |
//   Boolean 10 | Boolean 11 | Integer 20 | C | DateTime 12 (end of suspension) | 2 x (Boolean,
//   DateTime, DateTime) 12 (the two slots) | C | Cardinal 13 | Boolean 14 | Boolean 15 | Boolean
//   16 | C | 2 x Boolean 17 (meals) | C | C | 11 x Boolean 18 (services' defaults) | C | C |
//   Boolean, Cardinal 19 (disconnection, delay) | C | Boolean 21 .. Boolean 25
// Older forms: timetabling product below 20, the first six fields then a Boolean and an Integer
// of the printing parameters (1 and 2); this product below 12, fields 10 to 12, two reserved
// dates of the property parameters, then the groups from the first Canary to the
// disconnection; this product below 20, fields 10 to 13, the two dates, then up to Boolean 21;
// any base below 21, up to Boolean 22.
//
// "MON" (TParametresMonoposte), 152 bytes:
//   name | Boolean single-station flag | Raw(28) ciphered password of mode 1 | Raw(28) of mode 2 |
//   2 x access (9 x Boolean, Cardinal, Cardinal, Boolean, Boolean, the last Boolean again) | C |
//   2 x features (9 x Boolean, Cardinal, Cardinal, 5 x Boolean)
// This product below 20: Boolean, Raw(28), Raw(24) access of mode 0, Raw(28), Raw(24) access of
// mode 1 (9 Booleans at 0, Cardinals at 12 and 16, Booleans at 20 and 21).
//
// "IMP" (TParametresImpression), 47 bytes:
//   name | Boolean 0 | Boolean 1 | Cardinal 2 | C | Boolean annotation, Cardinal service options,
//   Cardinal sub-service options of the marks report | C | C | the same three of the report card | C
//
// "RESS" (TParametresRessources), 79 bytes + texts:
//   name | 2 x Boolean | String standard prefix | String reserved (written empty) | 8 x String
//   names of parts and partitions | Boolean | String suffix | C | Raw(4) group name pattern |
//   String group suffix | C | Double teacher's default share
//
// "STAT" (TParametresStatistiques), 10 bytes: name | Boolean 0 | Boolean 1
//
// "PRV" (TParametresPrevisionnel), 46 bytes:
//   name | Boolean, Cardinal, DateTime 0 (per class, hidden columns, recovery date) | Boolean 1 |
//   Boolean 2 | Double 3 | Double 4 | Cardinal 5 | Cardinal 6
//
// "ABS" (TParametresAbsenceEleve), 34 bytes:
//   name | Boolean 0 | Boolean 1 | 4 x Cardinal 2 (letter and SMS templates) | Boolean 3 |
//   Boolean 4 | Cardinal 5 | Boolean 6 | Boolean 7 | Boolean 8
// Below 21 the block ends after Boolean 6.
#pragma once

#include "school/stored/people/NetParametresBaseDor.h"
#include "school/tables/parameters/ParametresDor_Monoposte.h"

namespace qv {

QV_BLOC_PARAMETRES_DOR(TNetParametresConfiguration)
QV_BLOC_PARAMETRES_DOR(TNetParametresMonoposte)
QV_BLOC_PARAMETRES_DOR(TNetParametresImpression)
QV_BLOC_PARAMETRES_DOR(TNetParametresRessources)
QV_BLOC_PARAMETRES_DOR(TNetParametresStatistiques)
QV_BLOC_PARAMETRES_DOR(TNetParametresPrevisionnel)
QV_BLOC_PARAMETRES_DOR(TNetParametresAbsenceEleve)

class TParametresConfiguration;
class TParametresImpression;

// The access record of a single-station mode as older bases store it: nine Booleans at 0,
// Cardinals at 12 and 16, Booleans at 20 and 21 (ACCES holds at least its 24 bytes).
inline constexpr Integer cTailleAccesMonoposteAncien = 24;
TypeAccesMonoposte AccesMonoposteDepuisOctets(const TBytes& AOctets);

// Four option groups that the older layouts keep apart, in this order: the services' defaults
// (property 18 of "PCF"), the marks report's and the report card's printing options (properties
// 3 and 4 of "IMP"), the import suspension (property 12 of "PCF"). ABrut: their raw forms of
// bases below 11, Raw(11) (the eleven flags), Raw(17) (options 0 to 7 as byte pairs, service
// then sub-service, the annotation at 16; absent unless AAvecReleve), Raw(19) (options 0 to 6
// as pairs, the annotation at 14, options 7 and 8 at 15 and 17), Raw(56) (the end date, then
// per slot its flag padded to 8 bytes and two times); otherwise each group between its Canaries.
void LireOptionsAnciennesConfiguration(IFormatter* AFormatter, TParametresConfiguration& AConfiguration,
                                       TParametresImpression& AImpression, bool ABrut, bool AAvecReleve);

}  // namespace qv
