// The verifier of the councils' unavailable places: the council lost deleting, then the places
// kept inside the council's session and overlapping unavailabilities of a council merged.
#pragma once

#include "school/services/assessment/ServiceIndisponibiliteConseil.interface.h"
#include "school/tables/assessment/TableDor_IndisponibiliteConseil.enregistrement.h"
#include "verify/tables/VerificateurTableDor.h"
#include "verify/tables/VerificationsIndisponibilitesConseil.h"

namespace qv {

// Holds the references' part alone; the class derived from it adds the checks on places and
// duplicates.
class TVerificateurIndisponibiliteConseil_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  // The span is read after the return, so it has to point to static storage.
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurIndisponibiliteConseil : public TVerificateurIndisponibiliteConseil_Base {
 public:
  using TVerificateurIndisponibiliteConseil_Base::TVerificateurIndisponibiliteConseil_Base;
  String NomClasse() const override { return u"TVerificateurIndisponibiliteConseil"; }
  // Calls the inherited version first, which keeps the council's corrector ahead of the two checks
  // added here.
  void AjouterVerificateurs() override;
};

// The session is the council's.
class TVerificateurPlacesDeIndisponibiliteConseil : public TVerificationPlacesIndisponibilite<TypeIndisponibiliteConseil> {
 public:
  TVerificateurPlacesDeIndisponibiliteConseil()
      : TVerificationPlacesIndisponibilite(u"Débordement de session dans indisponibiliteConseil numéro ") {}

 protected:
  // Looked up at each call, so the number follows the council's present session.
  Cardinal SessionDe(const TypeIndisponibiliteConseil& AIndisponibilite) const override;
};

// The owner is the council.
class TVerificateurDoublonIndisponibiliteConseil
    : public TVerificationDoublonIndisponibilite<TypeIndisponibiliteConseil, IServiceIndisponibiliteConseil,
                                                 &GetServiceIndisponibiliteConseil> {
 public:
  // The first text reports the duplicates found, the second their removal; both are plain strings,
  // so swapping them would go unnoticed by the compiler.
  TVerificateurDoublonIndisponibiliteConseil()
      : TVerificationDoublonIndisponibilite(u"Il y a des doublons dans l'indisponibiliteConseil numéro ",
                                            u"Suppression des doublons pour l'indisponibilitéConseil numéro ") {}

 protected:
  // Narrows the comparison to the lines of one council: equal places in councils 3 and 4 are no
  // duplicates.
  TCardinalDynArray CandidatsDe(const TypeIndisponibiliteConseil& AIndisponibilite) const override;
};

}  // namespace qv
