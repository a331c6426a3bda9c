// The blocks of a school base's parameter datum, created over the school base's parameter
// objects, and what the parameter file and the blocks ask of each other.
#pragma once

#include <tuple>
#include <type_traits>

#include "core/objets/Duree.h"
#include "school/stored/people/NetParametresBaseDor.h"

namespace qv {

// A field of a parameter object reached through its getter and its setter.
template <class TGet, class TSet>
struct TAccesParametre {
  TGet Get;
  TSet Set;
};
template <class TGet, class TSet>
TAccesParametre(TGet, TSet) -> TAccesParametre<TGet, TSet>;
// The getter Get<Nom> and the setter Set<Nom> of TObjet.
#define QV_ACCES_PARAMETRE(TObjet, Nom) \
  TAccesParametre { &TObjet::Get##Nom, &TObjet::Set##Nom }

// A run of fields that a block writes and reads in one order, each stored as the object holds it
// (the getter's type, or the member's): one list serves both directions. Each element is a
// TAccesParametre or a pointer to a data member of the object.
template <class TObjet, class... TChamps>
void EcrireChamps(IFormatter* AFormatter, const TObjet& AObjet, const std::tuple<TChamps...>& AChamps) {
  std::apply(
      [&](const auto&... AChamp) {
        auto Ecrire = [&](const auto& C) {
          if constexpr (std::is_member_object_pointer_v<std::decay_t<decltype(C)>>)
            fil::Ecrire(AFormatter, AObjet.*C);
          else
            fil::Ecrire(AFormatter, (AObjet.*C.Get)());
        };
        (Ecrire(AChamp), ...);
      },
      AChamps);
}
template <class TObjet, class... TChamps>
void LireChamps(IFormatter* AFormatter, TObjet& AObjet, const std::tuple<TChamps...>& AChamps) {
  std::apply(
      [&](const auto&... AChamp) {
        auto Lire = [&](const auto& C) {
          if constexpr (std::is_member_object_pointer_v<std::decay_t<decltype(C)>>)
            AObjet.*C = fil::Lire<std::decay_t<decltype(AObjet.*C)>>(AFormatter);
          else
            (AObjet.*C.Set)(fil::Lire<std::decay_t<decltype((AObjet.*C.Get)())>>(AFormatter));
        };
        (Lire(AChamp), ...);
      },
      AChamps);
}

// A duration as a block stores it: its days as a Double.
inline Double ValeurDuree(const TypeDuree& ADuree) { return ADuree.Valeur(); }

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
