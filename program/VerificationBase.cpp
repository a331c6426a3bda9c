/*
 * Verifies a school base, correcting it when asked, either offline from its file or while it is
 * being served. Both entries fill a TConduiteVerification and go through ExecuterVerificationBase,
 * which makes the backup, runs the verifier, inside a transaction when correcting, and returns a
 * TBilanVerification. The offline entry turns that result into printed lines and an exit code, the
 * served one into an error object or an exception. The current base, the stop request and the
 * verifier's SurTable callback are shared state, set for the run and put back when it ends or
 * raises.
 */
#include "program/VerificationBase.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>
#include <vector>

#include "admin/VltSauvegardeArchivage.h"
#include "app/CorrectionBase.h"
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
#include "program/BaseHorsLigne.h"
#include "program/BaseServie.h"
#include "admin/served/VltSauvegarde.h"
#include "school/stored/core/BasesXiVlt.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "store/ExceptionsNet.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"
#include "store/NetFichier.h"
#include "ui/admin/QVPatience.h"
#include "users/ImplGestionBaseUtilisateurs.h"
#include "verify/VerificateurBaseVlt.h"
#include "verify/files/VerificateurNetFichiers.h"

namespace qv {

QV_RESOURCESTRING(SSauvegardeImpossible, u"La sauvegarde de la base avant correction n'a pu être écrite (%s) : rien n'est corrigé.")
QV_RESOURCESTRING(SVerificationFichiers, u"Vérification des fichiers de la base")
QV_RESOURCESTRING(SSauvegardeAvantCorrection, u"Sauvegarde de la base avant correction : %s")
QV_RESOURCESTRING(SVerificationBaseAbsente, u"La base %s n'existe pas.")
QV_RESOURCESTRING(SVerificationEcritureImpossible, u"La base corrigée n'a pu être écrite (%s) : la base n'a pas été modifiée.")
QV_RESOURCESTRING(SVerificationNonPlacee, u"La base corrigée n'a pu prendre la place de %s (%s).")
QV_RESOURCESTRING(SVerificationRapportDans, u"Rapport : %s")
QV_RESOURCESTRING(SJournalCorrectionTitre, u"Correction de la base")
QV_RESOURCESTRING(SJournalCorrectionDetail, u"Base %s corrigée, sauvegarde préalable %s, %d lignes de rapport")
QV_RESOURCESTRING(SVerificateurAutreBase, u"Le vérificateur n'est pas celui de la base servie")

namespace {

// Pads to two digits, 7 giving "07" and 12 giving "12", so that the dated names sort in time
// order.
String Deux(Word AValeur) { return AValeur < 10 ? u"0" + IntToStr(AValeur) : IntToStr(AValeur); }

// "AAAA-MM-JJ_HH-MM-SS" of now.
String Horodatage() {
  Word A, M, J, H, Mi, S, Ms;
  DecodeDateTime(Now(), A, M, J, H, Mi, S, Ms);
  return IntToStr(A) + u"-" + Deux(M) + u"-" + Deux(J) + u"_" + Deux(H) + u"-" + Deux(Mi) + u"-" + Deux(S);
}

// The files of the base's copy ACopie: ACopie, then one per extension of AExtensions.
std::vector<String> FichiersDeLaCopie(const String& ACopie, const std::vector<String>& AExtensions) {
  std::vector<String> R{ACopie};
  // The extension is replaced, not appended: a copy "b_1.x" with the extension ".y" gives "b_1.y".
  for (const String& E : AExtensions) R.push_back(ChangeFileExt(ACopie, u"") + E);
  return R;
}

// The extensions of the base's files after its main one.
std::vector<String> ExtensionsFichiers(TNetBase& ABase) {
  std::vector<String> R;
  // Starts at 1 because file 0 is the main one, which FichiersDeLaCopie puts first by itself.
  for (Integer I = 1; I < ABase.NombreFichiers(); ++I) R.push_back(ExtractFileExt(ABase.GetFichier(I)->GetNomComplet()));
  return R;
}

String DossierJournal() {
  return IncludeTrailingPathDelimiter(IncludeTrailingPathDelimiter(RepertoireDonneesApplication()) + u"JournalEvenements");
}

// The dated name of a backup before correction in the base's backup folder (made when missing),
// none of whose files (with the extensions AExtensions) exists.
String NomSauvegardeAvantCorrection(TNetBase& ANetBase, const std::vector<String>& AExtensions) {
  const String Base = ANetBase.GetNomFichier();
  String Dossier;
  // The folder is chosen in three steps: the one set for automatic backups, else the default those
  // settings derive from the base's folder, else the base's own folder, which also serves a base
  // without a school base or without these settings.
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
  for (Integer N = 0;; ++N) {
    // The first try carries no number, the next ones end in "_1", "_2" and so on before the
    // extension.
    const String Copie = Souche + (N == 0 ? String() : u"_" + IntToStr(N)) + ExtractFileExt(Base);
    // One existing file, main or secondary, is enough to refuse the name, since the copy writes
    // the whole set and would overwrite part of another backup.
    bool Libre = true;
    for (const String& F : FichiersDeLaCopie(Copie, AExtensions)) Libre &= !TFile::Exists(F);
    if (Libre) return Copie;
  }
}

// The report's file in the journal's folder; empty when it could not be written.
String EcrireRapport(const String& ATexte) {
  const String Dossier = DossierJournal();
  if (!TDirectory::CreateDirectory(Dossier)) return {};
  const String Nom = Dossier + u"VerificationBase_" + Horodatage() + u".txt";
  std::ofstream F(StringVersUtf8(Nom), std::ios::binary);
  F << StringVersUtf8(ATexte);
  // Closed before the test, because buffered text may reach the disk only here and a full disk
  // would show in the stream's state no earlier. A report that could not be written does not stop
  // the run: the caller merely gets an empty name.
  F.close();
  return F ? Nom : String();
}

// The run's steps told to a progress: each pass from the start with its number of tables as
// maximum, each table's line as title, a step for each table done; ended with the run.
class TSuiviProgression {
 public:
  explicit TSuiviProgression(IProgressionEtapes* AProgression) : FProgression(AProgression) {}
  void Table(Integer APasse, Integer ARang, Integer ANombre, const String& ATable) {
    if (!FProgression) return;
    // Table is called when a table starts, so the step counted here is for the table before it.
    // With 3 tables the calls advance by 0, 1 and 1, and the last step comes from the next pass's
    // first call, before its reset, or from Terminer.
    if (FEnCours) FProgression->Avancer(1);
    if (ARang == 1) {
      FProgression->Reinitialiser();
      FProgression->SetMaximum(ANombre);
    }
    FProgression->SetTitre(Texte(APasse == 1 ? SProgressionReferences : SProgressionMetiers, {ARang, ANombre, ATable}));
    FEnCours = true;
  }
  void Terminer(bool AFaite) {
    if (!FProgression) return;
    // The table in hand counts as done only when the run reached its end; an interrupted or failed
    // run leaves it out.
    if (FEnCours && AFaite) FProgression->Avancer(1);
    FEnCours = false;
    FProgression->Terminer();
  }

 private:
  // May be null, in which case both methods return at once.
  IProgressionEtapes* FProgression;
  bool FEnCours = false;
};

}  // namespace

// A failed copy can show as an exception, as an error object or as a missing file. Each of the
// three becomes an exception here, so the caller never goes on to correct without a backup.
String SauvegarderAvantCorrection(TNetBase& ANetBase) {
  const std::vector<String> Extensions = ExtensionsFichiers(ANetBase);
  const String Copie = NomSauvegardeAvantCorrection(ANetBase, Extensions);
  TRef<IErreur> Erreur;
  try {
    ANetBase.EnregistrerUneCopieSous(Copie, false, Erreur);
  } catch (const Exception& E) {
    throw Exception(Texte(SSauvegardeImpossible, {E.Message()}));
  }
  if (Erreur && Erreur->EstErreur()) throw Exception(Texte(SSauvegardeImpossible, {Erreur->GetMessage()}));
  if (!TFile::Exists(Copie)) throw Exception(Texte(SSauvegardeImpossible, {Copie}));
  // The copy is forced to disk before any correction starts; otherwise a power cut could lose the
  // backup after the base itself had been changed. Secondary files that were not produced are
  // passed over.
  for (const String& F : FichiersDeLaCopie(Copie, Extensions))
    if (TFile::Exists(F)) ForcerFichierSurDisque(F);
  // The files' names live in the folder, so it has to be flushed as well for the new entries to
  // survive.
  ForcerDossierSurDisque(Copie);
  return Copie;
}

// The served base is copied from a noted image of its files instead of being saved under another
// name, and the extensions checked for a free name come from ExtensionsAutresFichiers. A failure
// again becomes an exception, which stops the correction before it begins.
String SauvegarderBaseServieAvantCorrection(TNetBase& ANetBase) {
  const String Copie = NomSauvegardeAvantCorrection(ANetBase, ExtensionsAutresFichiers(&ANetBase));
  try {
    CopierFichiersAtomique(NoterImageFichierBase(&ANetBase).Copies(Copie));
  } catch (const Exception& E) {
    throw Exception(Texte(SSauvegardeImpossible, {E.Message()}));
  }
  return Copie;
}

// Flattens the error tree depth first: a node's message, then the text of its children in order.
// Each message ends in exactly one line feed, whatever it ended in before, so "a\r\n\r\n" becomes
// "a\n"; the line count relies on this. A null error gives an empty text.
String TexteRapportVerification(IErreur* AErreur) {
  if (!AErreur) return {};
  String Message = AErreur->GetMessage();
  String R;
  for (size_t I = 0; I < Message.size(); ++I) {
    // Drops the carriage return of a CR LF pair only; one standing alone is kept.
    if (Message[I] == u'\r' && I + 1 < Message.size() && Message[I + 1] == u'\n') continue;
    R += Message[I];
  }
  while (!R.empty() && R.back() == u'\n') R.pop_back();
  R += u"\n";
  // Results that are not errors themselves leave no line in the text.
  for (const TRef<IResultat>& F : AErreur->GetResultats())
    if (const TRef<IErreur> E = Supports<IErreur>(F)) R += TexteRapportVerification(E.get());
  return R;
}

// Counts line feeds, which equals the number of lines because the report's text ends with one; an
// empty text gives 0.
Integer TBilanVerification::Lignes() const { return static_cast<Integer>(std::count(Texte.begin(), Texte.end(), u'\n')); }

TBilanVerification ExecuterVerificationBase(TNetBase& ABase, TVerificateurBase& AVerificateur,
                                            const TConduiteVerification& AConduite) {
  TBaseXi* Xi = AVerificateur.BaseXi();
  // The backup is made from ABase while the transaction is opened on the verifier's base. Were
  // they different, the backup would not cover what is corrected.
  if (!Xi || Xi != ABase.GetBaseXi()) throw Exception(Texte(SVerificateurAutreBase));
  TBilanVerification Bilan;
  if (AConduite.Corriger) {
    if (!AConduite.Sauvegarder) throw Exception(Texte(SSauvegardeImpossible, {String()}));
    // Comes before the transaction and the change of shared state, so an exception from the backup
    // leaves nothing to undo.
    Bilan.Sauvegarde = AConduite.Sauvegarder(ABase);
    if (AConduite.Dire) AConduite.Dire(Texte(SSauvegardeAvantCorrection, {Bilan.Sauvegarde}));
  }

  TSuiviProgression Suivi(AConduite.Progression);
  // The former callback is kept because the new one captures locals of this call by reference and
  // must not stay in the verifier after the return.
  const auto SurTableAvant = std::exchange(AVerificateur.SurTable, [&](Integer APasse, Integer ARang, Integer ANombre,
                                                                        const String& ATable) {
    Suivi.Table(APasse, ARang, ANombre, ATable);
    if (AConduite.AvantTable) AConduite.AvantTable(APasse, ARang);
  });
  DefinirArretVerificationDemande(AConduite.Arret);
  // Pushed first, so that the caller's current base can be given back once the number has been
  // changed for the run.
  EmpilerBaseCourante();
  SetNumeroBaseCourante(ABase.GetNumeroBase());
  TRef<ITransactionBase> Niveau;
  // Called once on each way out, since the pop has to match the push above.
  const auto Remettre = [&] {
    DepilerBaseCourante();
    DefinirArretVerificationDemande({});
    AVerificateur.SurTable = SurTableAvant;
  };
  try {
    // A run without corrections opens no transaction; Niveau then stays empty and the steps that
    // validate or cancel it are skipped.
    if (AConduite.Corriger) Niveau = Xi->DebuterTransaction(cModeTransactionNormal);
    TypeOptionsVerification Options{OV_AvecMessage, OV_InvocationManuelle};
    if (AConduite.Corriger) Options.Inclure(OV_AvecCorrection);
    TRef<IOptionsVerification> O;
    CreerOptionsVerification(Options, O);
    // A steady clock is not disturbed by a change of the system time. The measure covers the
    // verifier alone, in milliseconds, without the backup.
    const auto Debut = std::chrono::steady_clock::now();
    AVerificateur.Verifier(O.get(), Bilan.Rapport);
    Bilan.Duree = static_cast<Integer>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - Debut).count());
    Bilan.Interrompue = AVerificateur.Interrompue();
    // Niveau is emptied before the level is closed. If Valider raises, the handler below finds
    // nothing left and does not cancel the same level a second time.
    if (const TRef<ITransactionBase> N = std::exchange(Niveau, {})) {
      if (Bilan.Interrompue) N->Annuler();
      else N->Valider();
    }
  } catch (...) {
    // A failure of the cancellation is swallowed so that the exception which stopped the run is
    // the one passed on.
    if (const TRef<ITransactionBase> N = std::exchange(Niveau, {})) {
      try {
        N->Annuler();
      } catch (...) {
      }
    }
    Remettre();
    Suivi.Terminer(false);
    throw;
  }
  Remettre();
  Suivi.Terminer(!Bilan.Interrompue);
  if (Bilan.Interrompue) {
    // The report of an interrupted run is partial and its corrections have been cancelled, so it
    // is dropped. The caller must look at Interrompue first, as a null report otherwise means that
    // nothing was found.
    Bilan.Rapport = nullptr;
    return Bilan;
  }
  if (Bilan.Rapport) {
    Bilan.Texte = TexteRapportVerification(Bilan.Rapport.get());
    Bilan.FichierRapport = EcrireRapport(Bilan.Texte);
  }
  return Bilan;
}

void JournaliserCorrectionBase(const String& ABase, const String& ASauvegarde, Integer ALignes) {
  // Without a journal the correction simply goes unrecorded.
  if (const TRef<IJournauxEvenements> J = GetJournauxEvenements())
    J->AjouterEvenement(String(CATEGORIE_BASE), Texte(SPrioriteInformations), Texte(SJournalCorrectionTitre),
                        Texte(SJournalCorrectionDetail, {ABase, ASauvegarde, ALignes}), 1);
}

// Returns 0 when nothing was found, 1 when the run was interrupted, and 3 when the verifier gave a
// report or the base's files failed their check. A correcting run that succeeded also returns 3 if
// it had something to report.
int VerifierBaseHorsLigne(const String& AFichier, bool ACorriger, const std::function<void(const String&)>& ADire,
                          IProgressionEtapes* AProgression) {
  const String Fichier = ExpandFileName(AFichier);
  const char* PointArret = std::getenv("QV_POINT_ARRET_VERIFICATION");
  TReglesBaseHorsLigne Regles;
  Regles.Absente = &SVerificationBaseAbsente;
  Regles.NonEcrite = &SVerificationEcritureImpossible;
  Regles.NonPlacee = &SVerificationNonPlacee;
  // The corrections' own backup is made before anything is corrected.
  Regles.ConserverAnciens = false;
  TBilanVerification Bilan;
  bool FichiersSains = true;
  String Conservee;
  // The server's users base is read beside the base (never written), for the copies of its users
  // and groups; without one their checks change nothing.
  const TypeIssueBaseHorsLigne Issue = ModifierBaseHorsLigne(
      Fichier, u"corrigee",
      [&](TNetBase& ABase) {
        auto* Xi = dynamic_cast<TBaseXiVlt*>(ABase.GetBaseXi());
        if (!Xi) throw Exception(u"Base scolaire absente");
        // The base's files first: their report printed as the trace writes it.
        {
          TTraceurTexte Traceur;
          String Trace;
          Traceur.SetOnTraceChangeEvent([&](TCustomTraceur*, const String& ALigne) { Trace += ALigne; });
          FichiersSains = TVerificateurNetFichiers(&ABase, &Traceur).VerifierFichiers(Texte(SVerificationFichiers));
          // The file check's trace is shown only on failure, stripped of carriage returns and
          // final line feeds. The verification goes on afterwards in either case, and the failure
          // is remembered for the exit code.
          if (!FichiersSains) {
            String Lignes;
            for (char16_t C : Trace)
              if (C != u'\r') Lignes += C;
            while (!Lignes.empty() && Lignes.back() == u'\n') Lignes.pop_back();
            ADire(Lignes);
          }
        }
        TConduiteVerification Conduite;
        Conduite.Corriger = ACorriger;
        Conduite.Sauvegarder = &SauvegarderAvantCorrection;
        Conduite.Progression = AProgression;
        Conduite.Arret = [] { return InterruptionHorsLigne(); };
        Conduite.Dire = ADire;
        // The tests' latch: the references pass done, the domain checks about to start.
        if (PointArret && *PointArret)
          Conduite.AvantTable = [PointArret](Integer APasse, Integer ARang) {
            // Acts only at the first table of the second pass. Creating the file makes the moment
            // visible from outside the process; pause then sleeps until a signal has been handled,
            // and the loop repeats until an interruption is requested.
            if (APasse != 2 || ARang != 1) return;
            const int Fd = ::open(PointArret, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            if (Fd >= 0) ::close(Fd);
            while (!InterruptionHorsLigne()) ::pause();
          };
        {
          // The verifier holds the base's tables: it goes before the base.
          TRef<TVerificateurBaseVlt> Verificateur = CreerVerificateurBaseVlt(Xi);
          Bilan = ExecuterVerificationBase(ABase, *Verificateur, Conduite);
        }
        // Written only when corrections were made.
        return !Bilan.Interrompue && ACorriger && Bilan.Rapport;
      },
      Conservee, Regles);
  // The interruption may have been noticed by the verifier or by ModifierBaseHorsLigne around it,
  // hence the two tests.
  if (Bilan.Interrompue || Issue == TypeIssueBaseHorsLigne::Interrompue) {
    ADire(Texte(SVerificationInterrompue));
    return 1;
  }
  if (!Bilan.Rapport)
    ADire(ACorriger ? Texte(SVerificationSansCorrection) : Texte(SVerificationSansErreur, {Bilan.Duree}));
  else
    ADire((ACorriger ? Texte(SVerificationTitreCorrection) : Texte(SVerificationTitreErreur, {Bilan.Duree})) + u"\n" +
          Bilan.Texte);
  if (!Bilan.FichierRapport.empty()) ADire(Texte(SVerificationRapportDans, {Bilan.FichierRapport}));
  // Journaled only when the corrected base was really written, not merely because corrections were
  // found.
  if (Issue == TypeIssueBaseHorsLigne::Ecrite) JournaliserCorrectionBase(Fichier, Bilan.Sauvegarde, Bilan.Lignes());
  return Bilan.Rapport || !FichiersSains ? 3 : 0;
}

void CorrigerBaseServie(IVerifiable* AVerificateur, IProgressionEtapes* AProgression, TRef<IErreur>& AErreur) {
  // Cleared first, so that a caller who catches an exception from here does not read the report of
  // an earlier run.
  AErreur = nullptr;
  TNetBase* Base = GetNetBaseParNumero(0);
  auto* Verificateur = dynamic_cast<TVerificateurBase*>(AVerificateur);
  // Checked before the network processing is opened: the served base, number 0, must be loaded and
  // the verifier must work on that very base.
  if (!Base || !Base->EstChargee() || !Verificateur || Verificateur->BaseXi() != Base->GetBaseXi())
    throw Exception(Texte(SVerificateurAutreBase));
  TConduiteVerification Conduite;
  Conduite.Corriger = true;
  Conduite.Sauvegarder = &SauvegarderBaseServieAvantCorrection;
  Conduite.Progression = AProgression;
  // Only a progression with a window can ask for a stop. With another one, or with none, Arret
  // stays empty and this function requests no interruption.
  if (auto* Fenetre = dynamic_cast<IProgressionFenetre*>(AProgression))
    Conduite.Arret = [Fenetre] { return Fenetre->EstInterrompu(); };
  // The verifier is the base's own: held for the run.
  const TRef<IVerifiable> Garde(AVerificateur);
  // One network processing: the level's commands are appended and flushed at its end, and the
  // clients told of them, as a request's.
  TBilanVerification Bilan;
  DansTraitementReseau(Base, [&] { Bilan = ExecuterVerificationBase(*Base, *Verificateur, Conduite); });
  // Raised once the network processing has ended; the corrections were already cancelled inside
  // ExecuterVerificationBase.
  if (Bilan.Interrompue) throw Exception(Texte(SVerificationInterrompue));
  // A null report means there was nothing to correct, so no event is added and AErreur stays null.
  if (Bilan.Rapport) JournaliserCorrectionBase(Base->GetNomFichier(), Bilan.Sauvegarde, Bilan.Lignes());
  AErreur = Bilan.Rapport;
}

// The base is looked up at each call of CorrigerBaseServie, so installing it does not need a
// loaded base.
void InstallerCorrectionBaseServie() { DefinirCorrectionBase(&CorrigerBaseServie); }

void RetirerCorrectionBaseServie() { DefinirCorrectionBase({}); }

}  // namespace qv
