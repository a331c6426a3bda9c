// The blocks of the configuration ("PCF"), the single-station access ("MON"), printing ("IMP"),
// resources' naming ("RESS"), statistics ("STAT"), forecast ("PRV") and absences ("ABS"),
// declared in NetParametresConfiguration.blocs; their rules and older forms (C = Canary):
//
// "PCF", timetabling product below 20: the first six fields, then a Boolean and an Integer of the
// printing parameters (1 and 2); this product below 12, fields 9 to 11, two reserved dates of
// the property parameters, then the groups from the first Canary to the disconnection; this
// product below 20, fields 9 to 11, Integer 20, the two dates, the same groups, Boolean 21.
//
// "MON", this product below 20: Boolean, Raw(28), Raw(24) access of mode 0, Raw(28), Raw(24)
// access of mode 1 (9 Booleans at 0, Cardinals at 12 and 16, Booleans at 20 and 21). An access
// record is 9 x Boolean, Cardinal, Cardinal, Boolean, Boolean, the last Boolean again; a
// features record 9 x Boolean, Cardinal, Cardinal, 5 x Boolean.
//
// "RESS": the group name pattern is Raw(4), one byte an option, read back as one Cardinal.
#pragma once

#include "school/stored/people/NetParametresBaseDor.h"
#include "school/stored/people/NetParametresConfiguration.blocs.h"
#include "school/tables/parameters/ParametresDor_Monoposte.h"

namespace qv {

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
