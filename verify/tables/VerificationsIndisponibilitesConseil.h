// The checks the unavailable places of councils and of council participants share: the places
// kept inside their session, and overlapping unavailabilities of one owner merged into one.
#pragma once

#include <algorithm>

#include "core/base/EnsembleCardinal.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/stored/people/VerificationsDor.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"

namespace qv {

// Places beyond the session's last one, or an end before the start. A span that starts inside
// the session and overruns it is cut at its last place; any other is written back unchanged,
// fails again and is deleted. An unavailability whose session cannot be read is not looked at
// (the references pass reports a lost session or council).
template <class R>
class TVerificationPlacesIndisponibilite : public TVerificationArticleDorCorrectionModification {
 public:
  explicit TVerificationPlacesIndisponibilite(const char16_t* ATexte) : FTexte(ATexte) {}

  void Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) override {
    AErreur = nullptr;
    FNbPlacesSession = 0;
    R I{};
    TBaseXiDor* Base = GetBaseXiDor();
    const TXiSessionConseil* Sessions = Base ? Base->ChercherTable<TXiSessionConseil>() : nullptr;
    if (!Sessions || !XiObj()->LireArticle(ANumero, &I)) return;
    TypeSessionConseil S{};
    const Cardinal Session = SessionDe(I);
    if (Session == 0 || !Sessions->LireArticle(Session, S)) return;
    FNbPlacesSession = S.PlacesDansSession;
    if (I.PlaceFin < I.PlaceDebut || I.PlaceFin >= FNbPlacesSession) AErreur = NouvelleErreur(FTexte + IntToStr(ANumero));
  }
  void CorrigerArticle(void* AArticle) override {
    R& I = *static_cast<R*>(AArticle);
    if (I.PlaceFin >= I.PlaceDebut && I.PlaceDebut < FNbPlacesSession && I.PlaceFin >= FNbPlacesSession)
      I.PlaceFin = FNbPlacesSession - 1;
  }

 protected:
  // The session the unavailability's places belong to; 0 when none can be told.
  virtual Cardinal SessionDe(const R& AIndisponibilite) const = 0;

 private:
  const char16_t* const FTexte;
  Cardinal FNbPlacesSession = 0;
};

// Unavailabilities of the article's owner whose spans overlap its own, directly or through one
// another (spans that only touch do not): the article takes the whole span and the others are
// deleted, through the owner's service I (both calls guarded: a refusal is not reported, the
// re-test finds the overlap again and the second correction stops without deleting anything).
template <class R, class I, TGetterService<I> G>
class TVerificationDoublonIndisponibilite : public TVerificationArticleDor {
 public:
  TVerificationDoublonIndisponibilite(const char16_t* ATexte, const char16_t* ARapport)
      : FTexte(ATexte), FRapport(ARapport) {}

  void Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) override {
    AErreur = nullptr;
    FTableauDisponibilites.Vider();
    R A{};
    if (!XiObj()->LireArticle(ANumero, &A)) return;
    FPlaceDebutMin = A.PlaceDebut;
    FPlaceFinMax = A.PlaceFin;
    TCardinalDynArray Candidats = CandidatsDe(A);
    std::erase(Candidats, ANumero);
    // Passes until one absorbs nothing: the chain connected to the article, whatever the order.
    for (bool Absorbe = true; Absorbe;) {
      Absorbe = false;
      for (const Cardinal C : Candidats) {
        R B{};
        if (FTableauDisponibilites.Contient(C) || !XiObj()->LireArticle(C, &B)) continue;
        if (B.PlaceDebut > FPlaceFinMax || B.PlaceFin < FPlaceDebutMin) continue;
        FPlaceDebutMin = std::min(FPlaceDebutMin, B.PlaceDebut);
        FPlaceFinMax = std::max(FPlaceFinMax, B.PlaceFin);
        FTableauDisponibilites.Ajouter(C);
        Absorbe = true;
      }
    }
    if (FTableauDisponibilites.Count() > 0) AErreur = NouvelleErreur(FTexte + IntToStr(ANumero));
  }
  void Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override {
    AErreur = nullptr;
    if (AOptions.NombreCorrections > 1) {
      FTableauDisponibilites.Vider();
      AOptions.SetArret(true);
      return;
    }
    AppelGarde(G, [&](I& S) { S.ModifierPlaces(ANumero, FPlaceDebutMin, FPlaceFinMax); });
    AppelGardeTableau(G, FTableauDisponibilites.GetTableau(),
                      [](I& S, const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) {
                        return S.SupprimerTableau(ATableau, AOption);
                      });
    AErreur = NouvelleErreur(FRapport + IntToStr(ANumero));
    AOptions.Retester = true;
  }

 protected:
  // The unavailabilities of the same owner (the article among them or not).
  virtual TCardinalDynArray CandidatsDe(const R& AIndisponibilite) const = 0;

 private:
  const char16_t* const FTexte;
  const char16_t* const FRapport;
  Cardinal FPlaceDebutMin = 0;
  Cardinal FPlaceFinMax = 0;
  TypeEnsembleCardinal FTableauDisponibilites;
};

}  // namespace qv
