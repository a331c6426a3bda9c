// The blocks of a school base's parameter datum, created over the school base's parameter
// objects, and what the parameter file and the blocks ask of each other.
#pragma once

#include "school/stored/people/NetParametresBaseDor.h"

namespace qv {

// The 21 blocks of the datum (the 20 of the file and "DEP"), each over its parameter object of
// the school base, in the school base's order of creation.
void CreerBlocsParametresDor(TNetDonneeParametresBaseDor& ADonnee, TNetBase* ANetBase, TBaseXiDor* ABaseXi);
// The block "DASTREL" over the school base's teacher-edition parameters, added to the datum.
TNetParametresBase* CreerBlocDastrel(TNetDonneeParametresBaseDor& ADonnee, TNetBase* ANetBase, TBaseXiDor* ABaseXi);
// The base's version, given to the property parameters before the blocks are read.
void DonnerVersionBase(TBaseXiDor& ABaseXi, const TypeVersion& AVersion);
// The two reserved dates that the configuration block of older bases holds, given to the
// property block.
void DonnerDatesReserveesPropriete(TNetParametresBaseDorvan& ABloc, TDateTime APremiere, TDateTime ASeconde);
// The survey's data that "ANNEE" carries in bases below 20 (Canary, half-day list, Canary,
// Integer), given to the survey parameters of the block's school base.
void LireDonneesEnqueteDansAnnee(TNetParametresBaseDorvan& ABloc, IFormatter* AFormatter);

}  // namespace qv
