/*
 * Holds the settings of a daily log transfer, checks its destination and programs the task that
 * does the work. Loaded settings and new ones both pass through ModifierParametres, which checks,
 * stores and programs. When it runs, the task first has the local providers copy their logs, then
 * sends the order to the client programs, where Traiter checks the destination again before
 * running that program's own providers.
 */
#include "admin/GestionStatistiquesHebergement.h"

#include <filesystem>

#include "admin/ModeleSauvegardeArchivage.h"
#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "core/config/DonneesApplication.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "core/systeme/QVPath.h"

namespace qv {

QV_DEFINIR_CLASSE(TGestionStatistiquesHebergement, TObjetInterfacable)
QV_DEFINIR_CLASSE(TCommandeTransfererLogHier, TCommandeReseau)

namespace {

namespace fs = std::filesystem;

// The value the transport's order execution is given for this command, passed as it stands.
constexpr Integer CAutorisationsTransfererLogHier = 64;

}  // namespace

std::vector<String> RepertoiresAutorisesServeur(IPersistanceParametresApplicatif* APersistance) {
  std::vector<String> Racines;
  TNoeudXml Section;
  Integer Version = 0;
  bool DepuisCollecteur = false;
  if (APersistance && APersistance->ChercherSection(CSectionRepertoiresAutorises, Section, Version, DepuisCollecteur))
    for (const TNoeudXml& E : Section.Enfants())
      if (E.EstElement() && E.Nom() == u"REPERTOIRE") {
        const String Texte = E.Texte();
        const String Chemin(Trim(Texte));
        // Relative paths are left out, since what they designate would depend on the current
        // directory.
        if (!Chemin.empty() && detail::CheminSysteme(Chemin).is_absolute()) Racines.push_back(Chemin);
      }
  if (Racines.empty()) Racines.push_back(RepertoireDonneesApplication());
  return Racines;
}

bool DestinationStatistiquesAutorisee(const String& ADestination, const std::vector<String>& ARacines) {
  if (ADestination.empty()) return true;
  const fs::path Chemin = detail::CheminSysteme(ADestination);
  if (!Chemin.is_absolute()) return false;
  std::error_code E;
  // canonical fails on a path that does not exist and resolves links and "..", so the comparison
  // below is made on the real folder: a link placed inside a root but leading outside it is
  // refused.
  const fs::path Reel = fs::canonical(Chemin, E);
  if (E || !fs::is_directory(Reel, E) || E) return false;
  for (const String& Racine : ARacines) {
    std::error_code ER;
    const fs::path R = fs::canonical(detail::CheminSysteme(Racine), ER);
    // A root that cannot be resolved is passed over; the following ones can still match.
    if (ER || R.empty()) continue;
    // Compares component by component, not as text. With the root /data/stats, the folder
    // /data/stats/2024 uses up the whole root and is accepted, while /data/stats2 differs on the
    // last component and is not.
    auto [FinRacine, FinChemin] = std::mismatch(R.begin(), R.end(), Reel.begin(), Reel.end());
    // A root given with its final delimiter ends on an empty component.
    if (FinRacine != R.end() && FinRacine->empty() && std::next(FinRacine) == R.end()) FinRacine = R.end();
    if (FinRacine == R.end()) return true;
  }
  return false;
}

TTacheExportLogJournaliers::TTacheExportLogJournaliers(TRef<IListeFournisseurLogStatistiques> AListeFournisseurs)
    : TCustomTachePlanifiee(false, nullptr, false), FListeFournisseurs(std::move(AListeFournisseurs)) {
  SetPeriode(TypeDuree::Creer(1));
}

void TTacheExportLogJournaliers::ProgrammerExport(bool AActif, const String& ADestination, TDateTime AHeure) {
  SetPeriode(TypeDuree::Creer(1));
  FDestination = ADestination;
  const TDateTime Maintenant = Now();
  TDateTime Debut = DateOf(Maintenant) + TimeOf(AHeure);
  // A TDateTime counts days, so adding 1 means tomorrow at the same time. For 02:00, a call at
  // 01:00 starts today and a call at 03:00 starts tomorrow.
  if (Maintenant > Debut) Debut += 1;
  SetDateDebut(Debut);
  // Set last, so that a task being switched on already has its new destination and start date.
  SetActive(AActif);
}

void TTacheExportLogJournaliers::Executer(TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // An empty destination is accepted by ModifierParametres, so an active task can reach this point
  // without one.
  if (FDestination.empty()) return;
  try {
    // The local copies come first; an exception raised here also skips the order to the client
    // programs.
    if (FListeFournisseurs) FListeFournisseurs->TransfererLogHier(FDestination);
    auto* Commande = Construire<TCommandeTransfererLogHier>(FDestination);
    // Holds the command until the end of the block, also when there is no interlocutor and it is
    // not executed.
    const TObjetPossede Possede(Posseder(Commande));
    if (Commande->GetInterlocuteur()) {
      TRef<IResultat> Resultat;
      Commande->Executer(nullptr, CAutorisationsTransfererLogHier, Resultat);
    }
  } catch (const Exception& E) {
    AErreur = Creer<TErreur>(true, E.Message());
  }
}

TGestionStatistiquesHebergement::TGestionStatistiquesHebergement(TRef<IPersistanceParametresApplicatif> APersistance,
                                                                 TRef<IListeFournisseurLogStatistiques> AListeFournisseurs,
                                                                 std::vector<String> ARacinesAutorisees)
    : TObjetInterfacable(true),
      FPersistance(std::move(APersistance)),
      FRacinesAutorisees(std::move(ARacinesAutorisees)),
      FTacheExport(std::make_unique<TTacheExportLogJournaliers>(std::move(AListeFournisseurs))) {
  // Called once the members are built, because it goes through ModifierParametres, which needs the
  // allowed roots and the task.
  ChargerParametres();
}

void TGestionStatistiquesHebergement::ModifierParametres(bool AActif, const String& ADestination, bool ASansEnregistrer,
                                                         TDateTime AHeure) {
  // Checked before any field changes, so a refused call leaves the settings, the store and the
  // task as they were.
  if (!DestinationStatistiquesAutorisee(ADestination, FRacinesAutorisees))
    throw Exception(Texte(SDestinationStatistiquesRefusee, {ADestination}));
  FActif = AActif;
  FDestination = ADestination;
  FHeure = AHeure;
  if (!ASansEnregistrer) EnregistrerParametres();
  FTacheExport->ProgrammerExport(AActif, ADestination, AHeure);
}

void TGestionStatistiquesHebergement::ChargerParametres() {
  if (!FPersistance) return;
  const TNoeudXml Section = EnfantNomme(FPersistance->GetRacine(), CSectionStatistiquesHebergement);
  if (Section.EstNul()) return;
  String Texte;
  const bool Actif = TexteEnfant(Section, u"ACTIF", Texte) && ComparerChainesSansCasse(Trim(Texte), u"true") == 0;
  Int64 Minutes = 0;
  // 1439 is 23:59, the last minute of a day; a value outside the range falls back to midnight. A
  // stored 90 becomes 90 / 1440 = 0.0625 day, which is 01:30.
  if (!TexteEnfant(Section, u"HEURE", Texte) || !EssayerEntierDecimal(Texte, Minutes, 0, 1439)) Minutes = 0;
  String Destination;
  TexteEnfant(Section, u"DESTINATION", Destination);
  try {
    // The true argument prevents a save: loading must not write back what it has just read.
    ModifierParametres(Actif, Destination, true, static_cast<TDateTime>(Minutes) / 1440.0);
  } catch (const Exception&) {
    // A stored destination the server no longer allows: the transfer stays off.
  }
}

void TGestionStatistiquesHebergement::EnregistrerParametres() {
  if (!FPersistance) return;
  TNoeudXml Section;
  try {
    FPersistance->DeclarerSection(CSectionStatistiquesHebergement, 1, Section, true);
  } catch (const Exception&) {
    // A null node marks a section that could not be declared, and the values are then not written.
    Section = {};
  }
  if (!Section.EstNul()) {
    AjouterEnfantTexte(Section, u"ACTIF", FActif ? u"true" : u"false");
    AjouterEnfantTexte(Section, u"HEURE", IntToStr(MinutesDepuisMinuit(FHeure)));
    AjouterEnfantTexte(Section, u"DESTINATION", FDestination);
  }
  FPersistance->Enregistrer();
}

TCommandeTransfererLogHier::TCommandeTransfererLogHier(const String& ADestination)
    : TCommandeReseau([] {
        const TRef<IGestionnaireInterlocuteurs> G = GetGestionnaireInterlocuteurs();
        return G ? G->GetInterlocuteur(CGenreClientProgrammes) : TRef<IInterlocuteur>();
      }()),
      FDestination(ADestination) {}

// The destination follows the base class's part; DeserialiserRequete reads in this order, so the
// two must change together.
void TCommandeTransfererLogHier::SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::SerialiserRequete(AFormatter, AFormat);
  AFormatter->EcrireChaine(FDestination);
}

void TCommandeTransfererLogHier::DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::DeserialiserRequete(AFormatter, AFormat);
  AFormatter->LireChaine(FDestination);
}

void TCommandeTransfererLogHier::Traiter(TRef<IResultat>& AResultat) {
  AResultat.Vider();
  const TRef<IListeFournisseurLogStatistiques> Liste = Supports<IListeFournisseurLogStatistiques>(
      TSingletonDictionnaireExtensions::GetExtension(IListeFournisseurLogStatistiques::IID));
  // The root is this program's own data folder, not the sender's list. The test for an empty
  // destination is separate because DestinationStatistiquesAutorisee accepts one. A refused
  // destination is ignored without an error, and the result stays nil.
  if (Liste && !FDestination.empty() && DestinationStatistiquesAutorisee(FDestination, {RepertoireDonneesApplication()}))
    Liste->TransfererLogHier(FDestination);
}

}  // namespace qv
