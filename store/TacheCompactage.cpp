/*
 * Measures the watched base's main file at each scheduled pass and writes the base whole when the
 * file has outgrown its reference size. Activation takes that reference size and sets the first
 * due time, and Sauvegarder then compares the current size with it. The suspension count is what
 * PeutSauvegarder and ForcerSauvegarde share: automatic passes need it at zero, while a forced one
 * needs it above zero. Failures to measure or to write do not leave Sauvegarder as exceptions.
 */
#include "store/TacheCompactage.h"

#include "core/base/DateHeure.h"
#include "core/config/JournalEvenements.h"
#include "core/config/OptionsCommunProduits.h"
#include "store/FichierReseau.h"
#include "store/ListeNetBases.h"
#include "store/NetFichier.h"
#include "store/NetFichierParametres.h"

namespace qv {

void EcrireNetBaseEntiere(TNetBase* ANetBase, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  if (ANetBase) ANetBase->Ecrire(nullptr, nullptr, AErreur);
}

TTacheCompactage::TTacheCompactage(TMulticastEventsManager* AGestionnaireEvenements, Integer ANumeroBase,
                                   Integer APeriodeMinutes, Integer APourcentage, Integer AMarge)
    : TTacheSauvegarde(false, AGestionnaireEvenements, false),
      FPourcentage(APourcentage),
      FMarge(AMarge),
      FNumeroBase(ANumeroBase) {
  SetPeriode(TypeDuree::CreerDepuisUnites(MinsPerDay, APeriodeMinutes));
  AjouterSauvegardable(TRef<ISauvegardable>(this));
}

TTacheCompactage::~TTacheCompactage() {
  // The task lists itself: the reference it keeps on itself goes before it does.
  EnleverSauvegardable(TRef<ISauvegardable>(this));
}

void TTacheCompactage::SetActive(bool AValeur) {
  if (AValeur) {
    // Both values are in place before the inherited activation runs, so a pass started from there
    // already finds a reference to compare with.
    SetDateDebut(Now() + GetPeriode().FValeur);
    FTailleReference = TailleCourante();
  } else {
    FTailleReference = 0;
  }
  TTacheSauvegarde::SetActive(AValeur);
}

bool TTacheCompactage::PeutSauvegarder() { return GetActive() && FSuspension == 0; }

void TTacheCompactage::ForcerSauvegarde() {
  if (FSuspension == 0) return;
  // With one suspension the count is 0 during the call and PeutSauvegarder depends on GetActive
  // alone; with two it is still 1 and PeutSauvegarder answers false. Both exits restore the count.
  --FSuspension;
  try {
    TTacheSauvegarde::ForcerSauvegarde();
  } catch (...) {
    ++FSuspension;
    throw;
  }
  ++FSuspension;
}

void TTacheCompactage::TraiterErreurSauvegarde(const TRef<IErreur>& AErreur) {
  if (!AErreur || !AfficherCompteRendu) return;
  String Message;
  ConstruireMessageErreur(AErreur, Message);
  AfficherCompteRendu(Texte(STitreTraiterErreurSauvegarde), Message);
}

TNetBase* TTacheCompactage::NetBaseSurveillee() { return GetListeBases().GetNetBase(FNumeroBase, nullptr); }

Int64 TTacheCompactage::TailleCourante() {
  try {
    TNetBase* Base = NetBaseSurveillee();
    TNetFichierParametres* Fichier = Base ? Base->GetFichierParametres() : nullptr;
    TFichierReseau* Handle = Fichier ? Fichier->GetHandle() : nullptr;
    TStream* Flux = Handle ? Handle->Flux() : nullptr;
    return Flux ? Flux->GetSize() : 0;
  } catch (...) {
    return 0;  // a size that cannot be measured skips the pass
  }
}

void TTacheCompactage::Compacter(TNetBase* ANetBase) {
  TRef<IErreur> Erreur;
  EcrireNetBaseEntiere(ANetBase, Erreur);
}

bool TTacheCompactage::ACompacter(Int64 AReference, Int64 ACourante, Integer APourcentage, Integer AMarge) {
  // With 130 % and a margin of 2097152, a reference of 1000000 is passed from 1300001 by the
  // percentage, while one of 10000000 is passed from 12097153 by the margin, before the 13000000
  // of the percentage.
  return AReference * APourcentage / 100 < ACourante || AReference + AMarge < ACourante;
}

void TTacheCompactage::Sauvegarder(TRef<IErreur>& AErreur) {
  AErreur.Vider();
  const Int64 Courante = TailleCourante();
  if (Courante == 0) return;
  // Without a reference the current size becomes it, so with the default bounds this pass writes
  // nothing.
  if (FTailleReference == 0) FTailleReference = Courante;
  if (!ACompacter(FTailleReference, Courante, FPourcentage, FMarge)) return;

  // Kept for the trace, since FTailleReference is overwritten before the messages are built.
  const Int64 Reference = FTailleReference;
  TNetBase* Base = NetBaseSurveillee();
  try {
    Compacter(Base);
  } catch (...) {
    try {
      Compacter(Base);
    } catch (...) {
      // The next pass tries again while the file is still large.
      JournaliserExceptionIgnoree(u"TTacheCompactage");
    }
  }
  FTailleReference = TailleCourante();

  if (OptionsCommunProduitsCourantes.tracetachecompactage)
    AjouterEvenementSiPublie(Texte(SJournalCategorieBase), Texte(SPrioriteInformations), Texte(STraceCompactageInfos),
                             Texte(STraceCompactageTailles, {static_cast<Integer>(Reference / 1024)}) +
                                 Texte(STraceCompactageDeclenchement, {static_cast<Integer>(Courante / 1024)}) +
                                 Texte(STraceCompactageCompactee, {static_cast<Integer>(FTailleReference / 1024)}),
                             1);
}

}  // namespace qv
