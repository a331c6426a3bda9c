#include "program/VerificationBase.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>
#include <vector>

#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "core/config/DonneesApplication.h"
#include "core/config/JournalEvenements.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "program/ApplicationServeur.h"
#include "program/BaseServie.h"
#include "school/stored/core/BasesXiVlt.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "store/ExceptionsNet.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"
#include "store/NetFichier.h"
#include "verify/VerificateurBaseVlt.h"
#include "verify/files/VerificateurNetFichiers.h"

namespace qv {

QV_RESOURCESTRING(SSauvegardeImpossible, u"La sauvegarde de la base avant correction n'a pu être écrite (%s) : rien n'est corrigé.")
QV_RESOURCESTRING(SVerificationFichiers, u"Vérification des fichiers de la base")
QV_RESOURCESTRING(SSauvegardeAvantCorrection, u"Sauvegarde de la base avant correction : %s")
QV_RESOURCESTRING(SVerificationInterrompue, u"Vérification interrompue : la base n'a pas été modifiée.")
QV_RESOURCESTRING(SVerificationBaseAbsente, u"La base %s n'existe pas.")
QV_RESOURCESTRING(SVerificationEcritureImpossible, u"La base corrigée n'a pu être écrite (%s) : la base n'a pas été modifiée.")
QV_RESOURCESTRING(SVerificationRapportDans, u"Rapport : %s")
QV_RESOURCESTRING(SJournalCorrectionTitre, u"Correction de la base")
QV_RESOURCESTRING(SJournalCorrectionDetail, u"Base %s corrigée, sauvegarde préalable %s, %d lignes de rapport")

namespace {

constexpr Integer CRangVerification = 2;

std::atomic<bool> GInterruption{false};

void SurInterruption(int) { GInterruption.store(true); }

String Deux(Word AValeur) { return AValeur < 10 ? u"0" + IntToStr(AValeur) : IntToStr(AValeur); }

// "AAAA-MM-JJ_HH-MM-SS" of now.
String Horodatage() {
  Word A, M, J, H, Mi, S, Ms;
  DecodeDateTime(Now(), A, M, J, H, Mi, S, Ms);
  return IntToStr(A) + u"-" + Deux(M) + u"-" + Deux(J) + u"_" + Deux(H) + u"-" + Deux(Mi) + u"-" + Deux(S);
}

// The files of the base's copy ACopie, one per file of the base, the main one first.
std::vector<String> FichiersDeLaCopie(TNetBase& ABase, const String& ACopie) {
  std::vector<String> R;
  for (Integer I = 0; I < ABase.NombreFichiers(); ++I)
    R.push_back(ChangeFileExt(ACopie, u"") + ExtractFileExt(ABase.GetFichier(I)->GetNomComplet()));
  return R;
}

void ForcerFichier(const String& AFichier) {
  const int Fd = ::open(StringVersUtf8(AFichier).c_str(), O_RDONLY | O_CLOEXEC);
  if (Fd < 0) return;
  ::fsync(Fd);
  ::close(Fd);
}

String DossierJournal() {
  return IncludeTrailingPathDelimiter(IncludeTrailingPathDelimiter(RepertoireDonneesApplication()) + u"JournalEvenements");
}

}  // namespace

String SauvegarderAvantCorrection(TNetBase& ANetBase) {
  const String Base = ANetBase.GetNomFichier();
  String Dossier;
  if (TBaseXiVlt* Xi = dynamic_cast<TBaseXiVlt*>(ANetBase.GetBaseXi()))
    if (const TParametresTachesAuto* T = Xi->Parametres<TParametresTachesAuto>()) {
      Dossier = T->GetParametresSauvegarde().RepertoireSauvegarde;
      if (Dossier.empty()) Dossier = T->DossierSauvegardesParDefaut(ExtractFilePath(Base));
    }
  if (Dossier.empty()) Dossier = ExtractFilePath(Base);
  if (!TDirectory::CreateDirectory(Dossier)) throw Exception(Texte(SSauvegardeImpossible, {Dossier}));
  const String Souche = IncludeTrailingPathDelimiter(Dossier) + ChangeFileExt(ExtractFileName(Base), u"") +
                        u"_avant_correction_" + Horodatage();
  // Never over another file: a name taken, the next number.
  String Copie;
  for (Integer N = 0;; ++N) {
    Copie = Souche + (N == 0 ? String() : u"_" + IntToStr(N)) + ExtractFileExt(Base);
    bool Libre = true;
    for (const String& F : FichiersDeLaCopie(ANetBase, Copie)) Libre &= !TFile::Exists(F);
    if (Libre) break;
  }
  TRef<IErreur> Erreur;
  try {
    ANetBase.EnregistrerUneCopieSous(Copie, false, Erreur);
  } catch (const Exception& E) {
    throw Exception(Texte(SSauvegardeImpossible, {E.Message()}));
  }
  if (Erreur && Erreur->EstErreur()) throw Exception(Texte(SSauvegardeImpossible, {Erreur->GetMessage()}));
  if (!TFile::Exists(Copie)) throw Exception(Texte(SSauvegardeImpossible, {Copie}));
  for (const String& F : FichiersDeLaCopie(ANetBase, Copie))
    if (TFile::Exists(F)) ForcerFichier(F);
  ForcerDossierSurDisque(Copie);
  return Copie;
}

String TexteRapportVerification(IErreur* AErreur) {
  if (!AErreur) return {};
  String Message = AErreur->GetMessage();
  String R;
  for (size_t I = 0; I < Message.size(); ++I) {
    if (Message[I] == u'\r' && I + 1 < Message.size() && Message[I + 1] == u'\n') continue;
    R += Message[I];
  }
  while (!R.empty() && R.back() == u'\n') R.pop_back();
  R += u"\n";
  for (const TRef<IResultat>& F : AErreur->GetResultats())
    if (const TRef<IErreur> E = Supports<IErreur>(F)) R += TexteRapportVerification(E.get());
  return R;
}

int VerifierBaseHorsLigne(const String& AFichier, bool ACorriger, const std::function<void(const String&)>& ADire,
                          const std::function<void(Integer, Integer, Integer, const String&)>& AProgression) {
  const String Fichier = ExpandFileName(AFichier);
  if (!TFile::Exists(Fichier)) throw Exception(Texte(SVerificationBaseAbsente, {Fichier}));
  AssurerInstanciateurBases(nullptr);
  TNetBase* Base = GetListeBases().GetNetBase(CRangVerification);
  if (!Base) throw Exception(u"Aucun instanciateur de bases");

  GInterruption.store(false);
  struct sigaction Action{}, Avant{};
  Action.sa_handler = &SurInterruption;
  sigemptyset(&Action.sa_mask);
  ::sigaction(SIGINT, &Action, &Avant);
  DefinirArretVerificationDemande([] { return GInterruption.load(); });
  const char* PointArret = std::getenv("QV_POINT_ARRET_VERIFICATION");
  std::vector<String> Copies;
  String Copie;
  // The server's users base, read only (never written here), for the copies of its users and
  // groups; without one their checks change nothing.
  bool AvecUtilisateurs = false;
  if (TFile::Exists(NomFichierBaseUtilisateursServeur())) {
    try {
      OuvrirBaseUtilisateursServeur(nullptr, {});
      AvecUtilisateurs = true;
    } catch (const Exception&) {
      FermerBaseUtilisateursServeur();
    }
  }
  const auto Liberer = [&] {
    if (std::exchange(AvecUtilisateurs, false)) FermerBaseUtilisateursServeur();
    DefinirArretVerificationDemande({});
    ::sigaction(SIGINT, &Avant, nullptr);
    if (GetListeBases().GetNetBase(CRangVerification)) {
      try {
        if (Base->EstChargee()) Base->Fermer(false, 0, nullptr, 0);
      } catch (const Exception&) {
      }
      LibererNetBase(CRangVerification);
    }
  };
  int Code = 0;
  try {
    TRef<IErreur> Erreur;
    Base->Ouvrir(Fichier, {GOF_LectureSeule}, Erreur);
    if (Erreur && Erreur->EstErreur()) Erreur->Lever();
    auto* Xi = dynamic_cast<TBaseXiVlt*>(Base->GetBaseXi());
    if (!Xi) throw Exception(u"Base scolaire absente");
    EmpilerBaseCourante();
    SetNumeroBaseCourante(CRangVerification);

    // The base's files first: their report printed as the trace writes it.
    bool FichiersSains = true;
    {
      TTraceurTexte Traceur;
      String Trace;
      Traceur.SetOnTraceChangeEvent([&](TCustomTraceur*, const String& ALigne) { Trace += ALigne; });
      FichiersSains = TVerificateurNetFichiers(Base, &Traceur).VerifierFichiers(Texte(SVerificationFichiers));
      if (!FichiersSains) {
        String Lignes;
        for (char16_t C : Trace)
          if (C != u'\r') Lignes += C;
        while (!Lignes.empty() && Lignes.back() == u'\n') Lignes.pop_back();
        ADire(Lignes);
      }
    }

    String Sauvegarde;
    if (ACorriger) {
      Sauvegarde = SauvegarderAvantCorrection(*Base);
      ADire(Texte(SSauvegardeAvantCorrection, {Sauvegarde}));
    }
    TRef<ITransactionBase> Niveau;
    if (ACorriger) Niveau = Xi->DebuterTransaction(cModeTransactionNormal);
    TRef<TVerificateurBaseVlt> Verificateur = CreerVerificateurBaseVlt(Xi);
    Verificateur->SurTable = [&](Integer APasse, Integer ARang, Integer ANombre, const String& ATable) {
      if (AProgression) AProgression(APasse, ARang, ANombre, ATable);
      // The tests' latch: the references pass done, the domain checks about to start.
      if (PointArret && *PointArret && APasse == 2 && ARang == 1) {
        const int Fd = ::open(PointArret, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (Fd >= 0) ::close(Fd);
        while (!GInterruption.load()) ::pause();
      }
    };
    TypeOptionsVerification Options{OV_AvecMessage, OV_InvocationManuelle};
    if (ACorriger) Options.Inclure(OV_AvecCorrection);
    TRef<IOptionsVerification> O;
    CreerOptionsVerification(Options, O);
    const auto Debut = std::chrono::steady_clock::now();
    TRef<IErreur> Rapport;
    Verificateur->Verifier(O.get(), Rapport);
    const Integer Duree = static_cast<Integer>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - Debut).count());
    const bool Interrompue = Verificateur->Interrompue();
    // The verifier holds the base's tables: it goes before the base.
    Verificateur = nullptr;
    if (Interrompue) {
      if (const TRef<ITransactionBase> N = std::exchange(Niveau, {})) N->Annuler();
      DepilerBaseCourante();
      Liberer();
      ADire(Texte(SVerificationInterrompue));
      return 1;
    }
    const String Texte_ = TexteRapportVerification(Rapport.get());
    if (!Rapport)
      ADire(ACorriger ? Texte(SVerificationSansCorrection) : Texte(SVerificationSansErreur, {Duree}));
    else
      ADire((ACorriger ? Texte(SVerificationTitreCorrection) : Texte(SVerificationTitreErreur, {Duree})) + u"\n" +
            Texte_);
    Code = Rapport || !FichiersSains ? 3 : 0;
    if (const TRef<ITransactionBase> N = std::exchange(Niveau, {})) N->Valider();
    DepilerBaseCourante();

    if (Rapport) {
      const String Dossier = DossierJournal();
      if (TDirectory::CreateDirectory(Dossier)) {
        const String Nom = Dossier + u"VerificationBase_" + Horodatage() + u".txt";
        std::ofstream(StringVersUtf8(Nom), std::ios::binary) << StringVersUtf8(Texte_);
        ADire(Texte(SVerificationRapportDans, {Nom}));
      }
    }
    if (ACorriger && Rapport) {
      Copie = ExtractFilePath(Fichier) + u"." + ChangeFileExt(ExtractFileName(Fichier), u"") + u"-corrigee-" +
              IntToStr(static_cast<Integer>(::getpid())) + ExtractFileExt(Fichier);
      Copies = FichiersDeLaCopie(*Base, Copie);
      Base->EnregistrerUneCopieSous(Copie, false, Erreur);
      if (Erreur && Erreur->EstErreur()) throw Exception(Texte(SVerificationEcritureImpossible, {Erreur->GetMessage()}));
      for (const String& C : Copies)
        if (TFile::Exists(C)) ForcerFichier(C);
      const Integer Lignes = static_cast<Integer>(std::count(Texte_.begin(), Texte_.end(), u'\n'));
      Liberer();
      // The companions first, the main file last: the corrected base is there once its main
      // file is.
      for (auto It = Copies.rbegin(); It != Copies.rend(); ++It) {
        if (!TFile::Exists(*It)) continue;
        const String Cible = ChangeFileExt(Fichier, u"") + ExtractFileExt(*It);
        if (::rename(StringVersUtf8(*It).c_str(), StringVersUtf8(Cible).c_str()) != 0)
          throw Exception(Texte(SVerificationEcritureImpossible, {Utf8VersString(std::strerror(errno))}));
      }
      ForcerDossierSurDisque(Fichier);
      if (const TRef<IJournauxEvenements> J = GetJournauxEvenements())
        J->AjouterEvenement(String(CATEGORIE_BASE), Texte(SPrioriteInformations), Texte(SJournalCorrectionTitre),
                            Texte(SJournalCorrectionDetail, {Fichier, Sauvegarde, Lignes}), 1);
      return Code;
    }
  } catch (...) {
    Liberer();
    for (const String& C : Copies) ::unlink(StringVersUtf8(C).c_str());
    throw;
  }
  Liberer();
  return Code;
}

}  // namespace qv
