/*
 * Walks the files of a base, gathers their faults in one tree of errors and writes that tree as a
 * titled paragraph of a tracer. The first class does the checking: the walk over the base calls
 * the check of one file, which calls the formatter once for each datum. The second class drives it
 * from the server: a request event leads to a handler, then to the option test, then to a checker
 * built on first need. That checker borrows the tracer the second class owns, so the tracer must
 * outlive it.
 */
#include "verify/files/VerificateurNetFichiers.h"

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/config/TachePlanifiee.h"
#include "core/serial/Resultat.h"
#include "core/systeme/QVPath.h"
#include "store/ExceptionsNet.h"
#include "store/FichierReseau.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"
#include "store/NetFichier.h"
#include "store/NetFichierParametres.h"
#include "store/NetFormatter.h"

namespace qv {

QV_RESOURCESTRING(SFichierNonOuvert, u"%s : fichier non ouvert")
QV_RESOURCESTRING(SFormatFichierVerifieInconnu, u"TVerificateurNetFichiers.Verifier : Format de fichier inconnu")
QV_RESOURCESTRING(SErreurControleBase, u"%s.Verifier : Erreur sur vérification du fichier IControleBase")
QV_RESOURCESTRING(SErreurDonnee, u"%s.Verifier : Erreur sur vérification de la donnée '%s'")
QV_RESOURCESTRING(SErreurEcritureFichier, u"%s : Erreur d'écriture")
QV_RESOURCESTRING(SErreurFichiers, u"%s.VerifierFichiers : Erreur")
QV_RESOURCESTRING(SDetail, u"Détail :")
QV_RESOURCESTRING(SSynchroAvant, u"PB base non synchronisée AVANT Requete")
QV_RESOURCESTRING(SSynchroApres, u"PB base non synchronisée APRES Requete")

TVerificateurNetFichiers::TVerificateurNetFichiers(TNetBase* ANetBase, TCustomTraceur* ATraceur)
    : FNetBase(ANetBase), FTraceur(ATraceur ? ATraceur : TraceurParDefaut()) {}

// Virtual, so a derived checker can replace the test of one datum and keep the walk and the
// reporting of Verifier.
TRef<IErreur> TVerificateurNetFichiers::VerifierDonnee(TNetFormatter& AFormatter, TCustomNetDonnee* ADonnee) {
  return AFormatter.VerifierDonnee(ADonnee);
}

// The first two failures end the check at once, since without an open handle or a known formatter
// nothing can be read. Past them, faults accumulate: with five data of which the second and the
// fourth fail, Rapport holds two titled errors, and it stays null when none fails.
TRef<IErreur> TVerificateurNetFichiers::Verifier(INetFichier* AFichier) {
  TFichierReseau* Handle = AFichier ? AFichier->GetHandle() : nullptr;
  // A null file takes this path too, with an empty name in the message. Below this line AFichier
  // and its handle are both known to be non-null.
  if (!Handle) return NouvelleErreur(Format(Texte(SFichierNonOuvert), {AFichier ? AFichier->GetNomComplet() : String()}));
  const TRef<IListeNetFormatterClass>& Liste = FNetBase->GetListeFormatters();
  const TNetFormatterClass Classe = Liste ? Liste->ClassePourFichier(AFichier) : nullptr;
  if (!Classe) return NouvelleErreur(Texte(SFormatFichierVerifieInconnu));
  // An exception while the formatter is made is not caught here.
  const std::unique_ptr<TNetFormatter> Formatter = Classe->Creer(AFichier, Handle->Flux(), false);
  TRef<IErreur> Rapport;
  try {
    // Only a parameters file has a control block, so the null datum that asks for its check is
    // passed for that kind alone.
    if (dynamic_cast<INetFichierParametres*>(AFichier)) {
      Formatter->GetFlux()->SetPosition(0);
      RegrouperErreurSousTitreFmt(VerifierDonnee(*Formatter, nullptr), Rapport, Texte(SErreurControleBase), {NomClasse()});
    }
    for (Integer I = 0; I < AFichier->NombreNetDonnees(); ++I) {
      TCustomNetDonnee* Donnee = AFichier->GetNetDonnee(I);
      // One formatter and its stream serve the whole file, and the previous check may have left
      // the position anywhere, so each check starts again from 0.
      Formatter->GetFlux()->SetPosition(0);
      RegrouperErreurSousTitreFmt(VerifierDonnee(*Formatter, Donnee), Rapport, Texte(SErreurDonnee),
                                  {NomClasse(), Donnee ? Donnee->GetNom() : String()});
    }
  } catch (const std::exception&) {
    // An exception ends the check of this file: this single error is returned in place of what
    // Rapport had gathered. The walk over the base then goes on with the next file.
    return NouvelleErreur(Format(Texte(SErreurEcritureFichier), {AFichier->GetNomComplet()}));
  }
  return Rapport;
}

// Writes the message and its direct children, not their own children. An error M with children A
// and B gives M, an empty line, the detail heading, an empty line, then A and B on consecutive
// lines. Without children, M stands alone.
void TVerificateurNetFichiers::TracerErreur(IResultat* AErreur) {
  if (!AErreur) return;
  String Texte_ = AErreur->GetMessage();
  const TTableauResultats Enfants = AErreur->GetResultats();
  if (!Enfants.empty()) {
    Texte_ += u"\r\n\r\n" + Texte(SDetail) + u"\r\n";
    for (const TRef<IResultat>& E : Enfants) Texte_ += u"\r\n" + E->GetMessage();
  }
  FTraceur->TracerChaine(Texte_);
  // Only a tracer backed by a file stream is flushed; one in memory fails the cast and is left as
  // it is.
  if (auto* Fichier = dynamic_cast<TFileStream*>(FTraceur->Stream())) Fichier->Vider();
}

bool TVerificateurNetFichiers::VerifierFichiers(const String& ATitreParagraphe) {
  bool R = true;
  // Shared by the normal path and the EResultat path, so a report and a raised result have the
  // same layout. The title is passed at both the opening and the closing.
  const auto Paragraphe = [&](IResultat* AErreur) {
    FTraceur->TracerDebutParagraphe({}, ATitreParagraphe);
    TracerErreur(AErreur);
    FTraceur->TracerFinParagraphe(ATitreParagraphe);
  };
  try {
    TRef<IErreur> Rapport;
    for (Integer I = 0; I < FNetBase->NombreFichiers(); ++I)
      RegrouperErreurSousTitreFmt(Verifier(FNetBase->GetFichier(I)), Rapport, Texte(SErreurFichiers), {NomClasse()});
    // Rapport is still null when no file had a fault, and the tracer is then not touched.
    if (Rapport) {
      Paragraphe(Rapport.get());
      R = false;
    }
  } catch (const EResultat& E) {
    // A raised result ends the walk, and the faults gathered before it go with Rapport, which
    // belongs to the try block. Only the result carried by the exception is written, if it has
    // one.
    R = false;
    if (const TRef<IResultat> Resultat = const_cast<EResultat&>(E).GetResultat()) Paragraphe(Resultat.get());
  } catch (const std::exception&) {
    // Other exceptions carry no result to write: the return value alone tells of the failure.
    R = false;
  }
  // The trace is not opened for the person at the machine: its caller shows or keeps it.
  return R;
}

// ---------------------------------------------------------------------------------------------

TVerificateurSynchroServeur::TVerificateurSynchroServeur(TRef<IServeur> AServeur, std::function<bool()> AActive,
                                                         String ADossierTrace)
    : FServeur(std::move(AServeur)), FActive(std::move(AActive)), FDossierTrace(std::move(ADossierTrace)) {}

// Unsubscribing comes first so that no request event reaches an object being destroyed, and its
// exceptions stop here because a destructor must not let them out. The checker goes before the
// tracer, to which it keeps a plain pointer.
TVerificateurSynchroServeur::~TVerificateurSynchroServeur() {
  try {
    GestionAbonnements(false);
  } catch (...) {
  }
  FVerificateurNetFichiers.reset();
  FTraceurSynchro.reset();
}

void TVerificateurSynchroServeur::GestionAbonnements(bool AAbonner) {
  // Asking for the state already held does nothing, so repeated calls never subscribe a handler
  // twice.
  if (AAbonner == FAbonne || !FServeur) return;
  TPublisherServeur* P = FServeur->GetPublisherServeur();
  if (!P) return;
  P->AbonnerOuDesabonner(AAbonner, {TPublisherServeur::EvenementServeur(ES_OnAvantExecutionRequete)},
                         TypeCallbackNotification(this, &TVerificateurSynchroServeur::SurAvantExecutionRequete));
  P->AbonnerOuDesabonner(AAbonner, {TPublisherServeur::EvenementServeur(ES_OnApresExecutionRequete)},
                         TypeCallbackNotification(this, &TVerificateurSynchroServeur::SurApresExecutionRequete));
  // Recorded only after both events are handled. When there is no publisher the flag keeps its
  // value, so a later call can try again.
  FAbonne = AAbonner;
}

String TVerificateurSynchroServeur::FichierTrace() const {
  return IncludeTrailingPathDelimiter(FDossierTrace) + CFichierTraceSynchro;
}

TCustomTraceur* TVerificateurSynchroServeur::GetTraceurSynchro() {
  if (!FTraceurSynchro) FTraceurSynchro = std::make_unique<TTraceurTexte>(FichierTrace());
  return FTraceurSynchro.get();
}

TVerificateurNetFichiers* TVerificateurSynchroServeur::GetVerificateurNetFichiers() {
  // Without a current base nothing is kept, and the next request tries again. Once made, the
  // checker is reused, which is why the trace is emptied only once.
  if (!FVerificateurNetFichiers) {
    TNetBase* Base = GetNetBaseParNumero(GetNumeroBaseCourante());
    if (!Base) return nullptr;
    FVerificateurNetFichiers = std::make_unique<TVerificateurNetFichiers>(Base, GetTraceurSynchro());
    // Each run of the server starts a fresh trace.
    GetTraceurSynchro()->Effacer();
  }
  return FVerificateurNetFichiers.get();
}

void TVerificateurSynchroServeur::Verifier(const String& ATitre) {
  // FActive is tested before the call because calling an empty std::function throws. The option is
  // read at each event, so a change takes effect without a new subscription.
  if (!FActive || !FActive()) return;
  if (TVerificateurNetFichiers* V = GetVerificateurNetFichiers()) V->VerifierFichiers(ATitre);
}

void TVerificateurSynchroServeur::SurAvantExecutionRequete(TPublisher*, const TStringDynArray&, void*) {
  Verifier(Texte(SSynchroAvant));
}

void TVerificateurSynchroServeur::SurApresExecutionRequete(TPublisher*, const TStringDynArray&, void*) {
  Verifier(Texte(SSynchroApres));
}

}  // namespace qv
