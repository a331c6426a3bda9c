// In which weeks a course does not take place (cancelled, replaced by a substitute course,
// displaced by council sessions or class councils, or on a holiday), how a substitute course
// differs from the normal course it replaces, and which weeks a cancellation really removes.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "school/tables/parameters/I_RequetesIndisponibiliteCours.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiAbsenceRessource;
class TXiAnnulationCours;
class TXiCours;
class TXiRelationCoursRessource;
class TXiRelationCoursSubstitut;
class TParametresAnnee;
class TRequetesGroupe;
class TRequetesPlaces;

// Causes of unavailability, an 8-bit set.
using CausesIndisponibilite = Byte;
inline constexpr CausesIndisponibilite CausesAnnulation = 15;
inline constexpr CausesIndisponibilite CausesConseils = 96;
inline constexpr CausesIndisponibilite ToutesCauses = 255;
inline constexpr CausesIndisponibilite CauseSubstitut = 16, CauseSessionsConseil = 32, CauseConseilsDeClasse = 64,
                                       CauseJoursFeries = 128;

// What the council queries answer for a course: the weeks in which the council sessions it
// hinders cancel it (cause 32), and the weeks of ADomaine in which one of its teachers or rooms
// sits in a placed council (cause 64). The school base gives TRequetesSubstituts the query
// object that implements it.
class IRequetesConseilsCours {
 public:
  virtual TypeDomaine DomaineAnnulationCours(Cardinal ACours) const = 0;
  virtual TypeDomaine DomaineConflitsCoursConseils(Cardinal ACours, TypeDomaine ADomaine) const = 0;

 protected:
  ~IRequetesConseilsCours() = default;
};

// How a substitute course differs from the normal course it replaces, a 16-bit set (the bits
// below), and the kinds 0 to 8 those flags give.
using TypeComparaisonSubstitut = Word;
using TypeGenresSubstitution = Word;  // bit n for the kind n
Integer GenreSubstitution(TypeComparaisonSubstitut AComparaison);

class TRequetesSubstituts : public TRequetesXi, public IRequetesIndisponibiliteCours {
 public:
  // None of the objects is owned; without the group queries no group gives a class, without the
  // council queries no council takes a week.
  TRequetesSubstituts(TXiCours* ACours, TXiAnnulationCours* AAnnulations, TXiRelationCoursSubstitut* ASubstituts,
                      TXiRelationCoursRessource* ALiens, TRequetesPlaces* APlaces,
                      TRequetesGroupe* AGroupes = nullptr, TParametresAnnee* AAnnee = nullptr,
                      const IRequetesConseilsCours* AConseils = nullptr);

  TypeDomaine DomaineIndisponibiliteCours(Cardinal ACours, TypeDomaine ADomaine, CausesIndisponibilite ACauses) const;
  bool EstCoursIndisponibleSurDomaine(Cardinal ACours, TypeDomaine ADomaine,
                                      CausesIndisponibilite ACauses) const override {
    return !DomaineIndisponibiliteCours(ACours, ADomaine, ACauses).EstVide();
  }
  TypeComparaisonSubstitut ComparaisonSubstitut(Cardinal ASubstitut, TypeDomaine ADomaine) const;
  bool EstSubstitutDeGenres(Cardinal ACours, TypeDomaine ADomaine, TypeGenresSubstitution AGenres) const;
  bool EstSubstitutMaintenu(Cardinal ACours, TypeDomaine ADomaine) const {
    return EstSubstitutDeGenres(ACours, ADomaine, 1u << 1);
  }
  // The substitutes of the normal course in ADomaine; filter bit 1 drops those kept as they
  // were, bit 2 the permanence courses.
  TCardinalDynArray SubstitutsActifsDeCours(Cardinal ACours, TypeDomaine ADomaine, Byte AFiltre) const;
  bool EstRemplaceParPermanence(Cardinal ACours, TypeDomaine ADomaine, Integer APlace, bool AStrict) const;
  bool EstRemplaceParProfesseursPartiels(Cardinal ACours, TypeDomaine ADomaine, Integer APlace, bool AStrict) const;
  // The teachers of the replaced course in the weeks replaced, less the substitute's own.
  TCardinalDynArray ProfesseursRemplaces(Cardinal ASubstitut, TypeDomaine ADomaine) const;

 protected:
  // The classes of the group's students between the first and last dates of the weeks.
  TCardinalDynArray ClassesDeGroupe(Cardinal AGroupe, TypeDomaine ADomaine) const;

 private:
  template <class TTest>
  bool EstRemplacePar(Cardinal ACours, TypeDomaine ADomaine, Integer APlace, bool AStrict, TTest&& ATest) const;

  TXiCours* FCours;
  TXiAnnulationCours* FAnnulations;
  TXiRelationCoursSubstitut* FSubstituts;
  TXiRelationCoursRessource* FLiens;
  TRequetesPlaces* FPlaces;
  TRequetesGroupe* FGroupes;
  TParametresAnnee* FAnnee;
  const IRequetesConseilsCours* FConseils;
};

class TRequetesAnnulationsCours : public TRequetesXi {
 public:
  TRequetesAnnulationsCours(TXiAnnulationCours* AAnnulations, TXiCours* ACours, TXiAbsenceRessource* AAbsences);
  // The weeks the cancellation removes: its weeks within the course's, less, for a
  // cancellation by absence, the weeks its absence does not cover.
  TypeDomaine DomaineEffectifAnnulation(Cardinal AAnnulation) const;

 private:
  TXiAnnulationCours* FAnnulations;
  TXiCours* FCours;
  TXiAbsenceRessource* FAbsences;
};

}  // namespace qv
