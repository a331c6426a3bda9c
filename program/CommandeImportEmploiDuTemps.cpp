/*
 * Imports a timetable export folder into a base, either updating an existing one or building a new
 * one. The options are parsed first, then the export is loaded whole, and only then is a base
 * opened or created. Both modes hand the same unit of work to ModifierBaseHorsLigne; that work
 * sets process-wide import state, wires every question and choice to an answer taken from the
 * options, and runs the importers. It returns true or throws, and a guard object resets the shared
 * state either way. A build works on a hidden temporary base and links it to its final name at the
 * end.
 */
#include "program/CommandeImportEmploiDuTemps.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

#include "app/PersistanceParametresApplicatif.h"
#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "imports/MAJClassePostImport.h"
#include "imports/bases/VltTablesAuxCorrespondanceEleve.h"
#include "imports/product/VltImportExportEleve.h"
#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/FichiersImportKrT.h"
#include "imports/timetable/LecteursCalendrierKrT.h"
#include "imports/timetable/LectureElevesKrT.h"
#include "imports/timetable/VltCorrespondanceCahierTexte.h"
#include "imports/timetable/VltCorrespondanceKrT.h"
#include "imports/timetable/VltImportKrT.h"
#include "imports/timetable/exchange/DBase2Veltrac.h"
#include "imports/timetable/exchange/GestionVersionImportDonneesExternes.h"
#include "imports/timetable/exchange/ImportExportVeltrac.h"
#include "imports/timetable/tables/VltStructuresKrT.h"
#include "program/BaseHorsLigne.h"
#include "program/ReponsesImportHorsLigne.h"
#include "program/BaseServie.h"
#include "school/stored/core/BasesXiVlt.h"

namespace qv {

// Placeholders are filled from the list given to Texte, so a reworded message must keep their
// number, kind and order.
QV_RESOURCESTRING(SEmploiDuTempsDossierAbsent, u"Le dossier %s n'existe pas.")
QV_RESOURCESTRING(SEmploiDuTempsFichierAbsent, u"Le fichier %s n'existe pas.")
QV_RESOURCESTRING(SEmploiDuTempsExportVide, u"Le dossier %s ne contient ni fichier d'échange ni table dBASE de l'export.")
QV_RESOURCESTRING(SEmploiDuTempsFichierEchange,
                  u"Le dossier %s contient un fichier d'échange, qui n'atteste pas son expéditeur : "
                  u"--accepter-fichier-echange construit la base depuis lui.")
QV_RESOURCESTRING(SEmploiDuTempsBaseExistante, u"La base %s existe déjà : une construction fait une base nouvelle.")
QV_RESOURCESTRING(SEmploiDuTempsEchec, u"L'import de l'emploi du temps a échoué : la base n'a pas été modifiée.")
QV_RESOURCESTRING(SEmploiDuTempsReponse, u"Réponse : %s")
QV_RESOURCESTRING(SEmploiDuTempsOui, u"oui")
QV_RESOURCESTRING(SEmploiDuTempsNon, u"non (%s pour oui)")
QV_RESOURCESTRING(SEmploiDuTempsFichiersLus, u"Tables de l'export : %d")
QV_RESOURCESTRING(SEmploiDuTempsEtape, u"Import en cours : étape %d")
QV_RESOURCESTRING(SEmploiDuTempsEleveNonEcrit, u"Élève non écrit : %s")
QV_RESOURCESTRING(SEmploiDuTempsEchecsCorrespondance, u"Opérations refusées de la mise en correspondance des élèves : %d")
QV_RESOURCESTRING(SEmploiDuTempsConstruite, u"Base %s construite depuis %s")
QV_RESOURCESTRING(SEmploiDuTempsImportee, u"Base %s mise à jour depuis %s ; l'ancienne conservée sous %s")

namespace {

using V = TGestionVersionImportDonneesExternes;

// The names of --donnees.
bool DonneeDeNom(const String& ANom, TypeDonneeImportKRT& ADonnee) {
  // Names are compared exactly, case included, so "Cours" is refused where "cours" is accepted. A
  // new kind of data needs a row here to be selectable from the command line.
  static const std::pair<const char16_t*, TypeDonneeImportKRT> Noms[] = {
      {u"cours", I_KRT_Cours},
      {u"eleves", I_KRT_MAJEleve},
      {u"nouveaux-eleves", I_KRT_Eleve},
      {u"professeurs", I_KRT_MAJProfesseur},
      {u"nouveaux-professeurs", I_KRT_Professeur},
      {u"absences", I_KRT_AbsenceRessource},
      {u"conseils", I_KRT_ConseilDeClasse}};
  for (const auto& [Nom, Donnee] : Noms)
    if (ANom == Nom) {
      // The output is written on a match alone; an unknown name leaves the caller's value as it
      // was.
      ADonnee = Donnee;
      return true;
    }
  return false;
}

// "AAAA-MM-JJ".
bool LireJour(const String& ATexte, TDateTime& AJour) {
  // The length test comes first, which makes the fixed positions read below valid. "2024-9-2" is
  // refused here, since months and days need two digits.
  if (ATexte.size() != 10 || ATexte[4] != u'-' || ATexte[7] != u'-') return false;
  Word Valeurs[3] = {0, 0, 0};
  const size_t Debuts[3] = {0, 5, 8}, Longueurs[3] = {4, 2, 2};
  for (int I = 0; I < 3; ++I)
    for (size_t J = Debuts[I]; J < Debuts[I] + Longueurs[I]; ++J) {
      if (ATexte[J] < u'0' || ATexte[J] > u'9') return false;
      // For "2024-09-02" the three slices start at 0, 5 and 8 and give 2024, 9 and 2. Four digits
      // reach 9999 at most, which a Word holds.
      Valeurs[I] = static_cast<Word>(Valeurs[I] * 10 + (ATexte[J] - u'0'));
    }
  // The digits may still name no real day: "2024-02-30" passes the loop and is refused by
  // TryEncodeDate. Years before 1900 are refused before any encoding.
  return Valeurs[0] >= 1900 && TryEncodeDate(Valeurs[0], Valeurs[1], Valeurs[2], AJour);
}

// "/a/b//" becomes "/a/b", while "/" stays "/" because the last remaining character is kept.
String SansSeparateurFinal(String AChemin) {
  while (AChemin.size() > 1 && AChemin.back() == u'/') AChemin.pop_back();
  return AChemin;
}

// The import's process-wide state given back at the end of the run, whatever happens.
struct TFinImportEmploiDuTemps {
  // Held by reference, so the tables must be declared before this guard: locals are destroyed in
  // reverse order, and the destructor still uses them.
  TTablesKrT& Tables;
  ~TFinImportEmploiDuTemps() {
    LibererTablesKrT(Tables);
    GenreImportEnCours = cGenreImportAucun;
    DonneesImportSelectionnees = {};
    EtatCalendrierKrT.RAZ();
    InitialiserTableFichiers();
    InitialiserTableLiaisons();
    // The list of unwritten pupils is global too, so it has to be reported before the guard goes
    // out of scope.
    ElevesNonEcritsKrT.clear();
  }
};

// The run's progress on a terminal only: one line rewritten as the importers advance, ended before
// any other line is said.
class TProgressionEmploiDuTemps : public TObjetInterfacable, public virtual IProgression {
  // Serves two callers: the importers advance it through IProgression, and the messages of the run
  // pass through Dire so that they don't land on the unfinished progress line.
  QV_INTERFACES(TObjetInterfacable, IProgression)
 public:
  // The terminal test is made once, on standard output, where the progress line is printed.
  explicit TProgressionEmploiDuTemps(std::function<void(const String&)> ADire)
      : TObjetInterfacable(true), FDire(std::move(ADire)), FTerminal(::isatty(STDOUT_FILENO) != 0) {}
  ~TProgressionEmploiDuTemps() override { Finir(); }
  void Avancer(Integer ANombre) override {
    // The count advances even without a terminal; just the display is skipped.
    FEtape += ANombre;
    if (!FTerminal) return;
    // The carriage return goes back to the line's start and the escape sequence clears it, so a
    // shorter text leaves no remains of a longer one. The flush is needed because no newline is
    // printed.
    std::printf("\r\033[K%s", StringVersUtf8(Texte(SEmploiDuTempsEtape, {FEtape})).c_str());
    std::fflush(stdout);
    FEcrit = true;
  }
  void Dire(const String& ALigne) {
    Finir();
    FDire(ALigne);
  }

 private:
  void Finir() {
    // Exchanging the flag ends a pending line once: a second call, or one with nothing displayed,
    // prints nothing.
    if (std::exchange(FEcrit, false)) std::printf("\n");
  }
  std::function<void(const String&)> FDire;
  bool FTerminal;
  bool FEcrit = false;
  Integer FEtape = 0;
};

// The run on the current base: true when it succeeded (then the base is written).
bool ExecuterImportEmploiDuTemps(ICollectionFluxImportExport* ACollection, const String& ADossier,
                                 const TOptionsImportEmploiDuTemps& AOptions, const std::function<void(const String&)>& ADire) {
  // Declared first and thus destroyed last, so the supervisor identity covers the whole run,
  // including the cleanup of the other locals.
  const TIdentiteSuperviseur Superviseur;
  const auto Progression = Creer<TProgressionEmploiDuTemps>(ADire);
  // Captures a raw pointer, which is valid while Progression lives; this function must not let
  // DireLigne outlast it.
  const std::function<void(const String&)> DireLigne = [P = Progression.get()](const String& ALigne) { P->Dire(ALigne); };
  TTablesKrT Tables;
  // Placed right after Tables and before the context: on return or exception the context and the
  // choice objects go first, then the global state is reset, then the tables themselves end.
  const TFinImportEmploiDuTemps Fin{Tables};
  if (AOptions.Construction)
    GenreImportEnCours = AOptions.ZQ ? cGenreImportConstructionZQ : cGenreImportConstructionKRT;
  else
    GenreImportEnCours = AOptions.ZQ ? cGenreImportRecuperationZQ : cGenreImportRecuperationKRT;
  // A build ignores AOptions.Donnees and takes everything; an update takes the set parsed from
  // --donnees.
  DonneesImportSelectionnees = AOptions.Construction ? TypeSetDonneeImportKRT{I_KRT_Tout} : AOptions.Donnees;
  // The callback turns a message from the version and date search into an exception, which stops
  // the run before any importer is installed.
  V::RechercheDeLaVersionEtDeLaDateDebutImport(ACollection, !AOptions.ZQ, ADossier,
                                               [](const String& AMessage) { throw Exception(AMessage); });
  // Must follow the search above, so that the operator's date replaces the one found in the
  // export. Zero keeps the export's date.
  if (AOptions.DateDebut > 0) V::SetDateDebutImport(AOptions.DateDebut);
  ChercherFichiersKrTDBase(ACollection);
  CreerTablesKrT(Tables);

  TContexteImportKrT Contexte(Tables);
  InstallerImporteursKrT(Contexte);
  Contexte.AfficherMessage = DireLigne;
  Contexte.Progression = Progression.get();
  // The course import's questions: new teaching services, then those of a calendar that differs.
  Contexte.PoserQuestion = [&](const String& AQuestion) {
    // The question is recognised by its French wording. Any question without this phrase is
    // answered by --accepter-calendrier, so rewording the services question, or adding a third
    // one, changes which option replies.
    const bool Services = AQuestion.find(u"services de notation") != String::npos;
    const bool Oui = Services ? AOptions.CreerServices : AOptions.AccepterCalendrier;
    DireLigne(AQuestion);
    // The question and its answer are both printed, and a refusal names the option that would have
    // accepted.
    DireLigne(Texte(SEmploiDuTempsReponse,
                {Oui ? Texte(SEmploiDuTempsOui)
                     : Texte(SEmploiDuTempsNon, {String(Services ? u"--creer-services" : u"--accepter-calendrier")})}));
    return Oui;
  };
  // Between two records: SIGINT cancels; the tests' latch "import" holds the run at the first one.
  bool Loquet = false;
  Contexte.InterruptionDemandee = [&Loquet] {
    // The exchange makes the latch fire on the first poll alone; later polls just check for an
    // interruption.
    if (!std::exchange(Loquet, true)) PointArretHorsLigne("import");
    return InterruptionHorsLigne();
  };
  // The context receives a raw pointer, so this owner has to stay in scope until the import has
  // returned; the same holds for Cahiers below.
  std::unique_ptr<IChoixCorrespondanceKrT> Choix;
  if (!AOptions.Correspondances.empty())
    Choix = std::make_unique<TChoixCorrespondanceKrTFichier>(AOptions.Correspondances, DireLigne);
  else
    Choix = std::make_unique<TChoixCorrespondanceKrTAnnule>(DireLigne);
  Contexte.ChoixCorrespondance = Choix.get();
  std::unique_ptr<IChoixCahiersDeTextes> Cahiers;
  if (!AOptions.CahiersDeTextes.empty())
    Cahiers = std::make_unique<TChoixCahiersDeTextesFichier>(AOptions.CahiersDeTextes, DireLigne);
  else
    Cahiers = std::make_unique<TChoixCahiersDeTextesParDefaut>(DireLigne);
  Contexte.ChoixCahiersDeTextes = Cahiers.get();

  std::unique_ptr<TUtilitaireCorrespondanceEleve> Correspondance;
  // The pupil matcher exists for an update that includes pupil data. Otherwise the pointer stays
  // null, and the importer and the failure report below have to cope with that.
  if (!AOptions.Construction && (Contexte.Contient(I_KRT_Eleve) || Contexte.Contient(I_KRT_MAJEleve)))
    Correspondance = std::make_unique<TUtilitaireCorrespondanceEleve>(GetBaseXiVltCourante(), tiKRT, Contexte.Donnees);
  Contexte.ValiderCorrespondancesEleves = [&](TUtilitaireCorrespondanceEleve& M, TAssociationCardinalCardinal& AAssociation) {
    // The proposed pairs are listed whether or not they are accepted, so a first run without the
    // option shows what a second run with it would apply.
    const TypeListeString Paires = DescriptionCorrespondancesEleve(M);
    DireLigne(Texte(AOptions.AccepterCorrespondances ? SCorrespondancesElevesAppliquees
                                                 : SCorrespondancesElevesEnAttente));
    for (auto I = Paires.GetIterateur(); I.Valide();) DireLigne(u"- " + I.Suivant());
    // Without the option the short circuit leaves the association untouched and answers false.
    return AOptions.AccepterCorrespondances && AccepterToutesCorrespondancesEleve(M, AAssociation);
  };
  // Named so that it lives until the function ends; an unnamed temporary would be gone before the
  // import starts.
  const TChangementsClasseSansAffichage Changements(AOptions.ChangementsClasse, DireLigne);

  DireLigne(Texte(SEmploiDuTempsFichiersLus, {ACollection->Nombre()}));
  // The result is inverted with respect to this function's: true means failure.
  const bool Echec = ImporterDonneesKrT(ACollection, Correspondance.get(), Contexte);
  for (const String& E : ElevesNonEcritsKrT) DireLigne(Texte(SEmploiDuTempsEleveNonEcrit, {E}));
  if (Correspondance && Correspondance->NombreEchecs() > 0)
    DireLigne(Texte(SEmploiDuTempsEchecsCorrespondance, {Correspondance->NombreEchecs()}));
  // The interruption is tested again here, so a signal that arrives after the last poll still
  // discards a run that otherwise succeeded. Refusals go out as exceptions, hence the caller never
  // gets false.
  if (Echec || InterruptionHorsLigne()) throw Exception(Texte(SEmploiDuTempsEchec));
  return true;
}

// The files of the new base made beside its name: "<dossier>/.<nom>-construction-<pid>" and
// each of its extensions.
std::vector<std::filesystem::path> FichiersConstruction(const String& ATravail) {
  std::vector<std::filesystem::path> R;
  const std::filesystem::path Travail(StringVersUtf8(ATravail));
  // The final dot keeps process numbers apart: ".x-construction-12." doesn't match the files of
  // ".x-construction-123.".
  const std::string Souche = Travail.stem().string() + ".";
  std::error_code Erreur;
  // With the error code, a folder that can't be opened gives an empty list instead of an
  // exception, which matters because the cleanup of a failed build calls this.
  for (const auto& E : std::filesystem::directory_iterator(Travail.parent_path(), Erreur))
    if (E.path().filename().string().rfind(Souche, 0) == 0) R.push_back(E.path());
  return R;
}

}  // namespace

// Options may come in any order. One that lacks its value, or whose guard fails because it was
// already given, falls through to the final refusal. AOptions may be partly filled when false is
// returned.
bool LireOptionsImportEmploiDuTemps(const std::vector<String>& AParametres, TOptionsImportEmploiDuTemps& AOptions) {
  Integer Modes = 0;
  bool AvecDonnees = false;
  for (size_t I = 0; I < AParametres.size(); ++I) {
    const String& P = AParametres[I];
    const bool Valeur = I + 1 < AParametres.size();
    if (P == u"--construction" || P == u"--recuperation") {
      AOptions.Construction = P == u"--construction";
      // Counted rather than flagged: giving both modes, or the same one twice, yields 2 and is
      // refused at the end.
      ++Modes;
    } else if (P == u"--zq") {
      AOptions.ZQ = true;
    } else if (P == u"--donnees" && Valeur && !AvecDonnees) {
      AvecDonnees = true;
      const String Liste = AParametres[++I];
      size_t Debut = 0;
      // The bound is inclusive so that an empty last name is examined: "cours," has size 6, the
      // second turn starts at 6, reads an empty name and refuses it. "cours" ends with Debut at 6,
      // past its size of 5.
      while (Debut <= Liste.size()) {
        const size_t Fin = std::min(Liste.find(u',', Debut), Liste.size());
        TypeDonneeImportKRT D = I_KRT_Cours;
        if (!DonneeDeNom(Liste.substr(Debut, Fin - Debut), D)) return false;
        AOptions.Donnees.Inclure(D);
        Debut = Fin + 1;
      }
    } else if (P == u"--date-debut" && Valeur) {
      if (!LireJour(AParametres[++I], AOptions.DateDebut)) return false;
    } else if (P == u"--correspondances" && Valeur && AOptions.Correspondances.empty()) {
      AOptions.Correspondances = AParametres[++I];
      // An empty value is refused, since empty is what stands for an option not given.
      if (AOptions.Correspondances.empty()) return false;
    } else if (P == u"--cahiers-de-textes" && Valeur && AOptions.CahiersDeTextes.empty()) {
      AOptions.CahiersDeTextes = AParametres[++I];
      if (AOptions.CahiersDeTextes.empty()) return false;
    } else if (P == u"--accepter-fichier-echange") {
      AOptions.AccepterFichierEchange = true;
    } else if (P == u"--creer-services") {
      AOptions.CreerServices = true;
    } else if (P == u"--accepter-calendrier") {
      AOptions.AccepterCalendrier = true;
    } else if (P == u"--accepter-correspondances") {
      AOptions.AccepterCorrespondances = true;
    } else if (P == u"--changements-classe") {
      AOptions.ChangementsClasse = true;
    } else {
      return false;
    }
  }
  // A build brings everything; an update the data named.
  return Modes == 1 && (AOptions.Construction ? !AvecDonnees : AvecDonnees);
}

// Every check that needs no base comes first: folder, answer files, name of the new base, content
// of the export. A refusal among these leaves nothing to undo.
int ImporterEmploiDuTempsHorsLigne(const String& ABase, const String& ADossier, const TOptionsImportEmploiDuTemps& AOptions,
                                   const std::function<void(const String&)>& ADire) {
  const String Dossier = SansSeparateurFinal(ExpandFileName(ADossier));
  if (!TDirectory::Exists(Dossier)) throw Exception(Texte(SEmploiDuTempsDossierAbsent, {Dossier}));
  TOptionsImportEmploiDuTemps Options = AOptions;
  // Iterates over pointers to make both paths absolute in the local copy, the caller's options
  // being const.
  for (String* Reponses : {&Options.Correspondances, &Options.CahiersDeTextes}) {
    if (Reponses->empty()) continue;
    *Reponses = ExpandFileName(*Reponses);
    if (!TFile::Exists(*Reponses)) throw Exception(Texte(SEmploiDuTempsFichierAbsent, {*Reponses}));
  }
  const String Fichier = ExpandFileName(ABase);
  if (Options.Construction && TFile::Exists(Fichier)) throw Exception(Texte(SEmploiDuTempsBaseExistante, {Fichier}));

  // The export read whole before any base is touched.
  LireReglagesEchangeKrT(CreerPersistanceParametresApplicatif().get());
  // Owns the loaded export for the rest of the function; the work below borrows a raw pointer to
  // it.
  TRef<ICollectionFluxImportExport> Collection;
  ChargerRepertoireEchange(Dossier, Collection);
  if (!Collection || Collection->Nombre() == 0) throw Exception(Texte(SEmploiDuTempsExportVide, {Dossier}));
  if (Options.Construction && CollectionDeFichierEchange(Collection.get()) && !Options.AccepterFichierEchange)
    throw Exception(Texte(SEmploiDuTempsFichierEchange, {Dossier}));

  // Captures by reference, which holds because both modes run it before this function returns.
  const auto Travail = [&](TNetBase&) { return ExecuterImportEmploiDuTemps(Collection.get(), Dossier, Options, ADire); };
  String Conservee;
  if (!Options.Construction) {
    ModifierBaseHorsLigne(Fichier, u"emploi-du-temps", Travail, Conservee);
    ADire(Texte(SEmploiDuTempsImportee, {Fichier, Dossier, Conservee}));
    return 0;
  }

  // A build: the new base made under a name of its own beside <base>, written there, then given
  // its name (never over a file that appeared meanwhile); removed on any failure.
  const String Nouvelle = ExtractFilePath(Fichier) + u"." + ChangeFileExt(ExtractFileName(Fichier), u"") +
                          u"-construction-" + IntToStr(static_cast<Integer>(::getpid())) + ExtractFileExt(Fichier);
  // Lists the folder anew at each call, so it also removes companion files that appeared during
  // the run.
  const auto Effacer = [&] {
    for (const auto& F : FichiersConstruction(Nouvelle)) ::unlink(F.c_str());
  };
  // Holds the final names this run has created itself, so that a failure removes those and no file
  // of someone else.
  std::vector<String> Places;
  try {
    AssurerInstanciateurBases(nullptr);
    CreerFichierBaseServie(Nouvelle);
    TReglesBaseHorsLigne Regles;
    // The base modified here is the one just created under the temporary name, so there is no
    // earlier content to preserve.
    Regles.ConserverAnciens = false;
    if (ModifierBaseHorsLigne(Nouvelle, u"emploi-du-temps", Travail, Conservee, Regles) != TypeIssueBaseHorsLigne::Ecrite)
      throw Exception(Texte(SEmploiDuTempsEchec));
    // The companions first, the main file last: the base is there once its main file is.
    std::vector<std::filesystem::path> Fichiers = FichiersConstruction(Nouvelle);
    const std::filesystem::path Principal(StringVersUtf8(Nouvelle));
    std::stable_partition(Fichiers.begin(), Fichiers.end(), [&](const auto& F) { return F != Principal; });
    for (const auto& F : Fichiers) {
      const String Cible = ChangeFileExt(Fichier, u"") + Utf8VersString(F.extension().string());
      // A hard link fails when the target exists, where a rename would replace it. Source and
      // target share a folder, hence a file system.
      if (::link(F.c_str(), StringVersUtf8(Cible).c_str()) != 0)
        throw Exception(Texte(SBaseHorsLigneNonPlacee, {Cible, Utf8VersString(std::strerror(errno))}));
      // Recorded after the link succeeds; recording it earlier would make the handler delete a
      // file that was already there.
      Places.push_back(Cible);
    }
    // Removes the temporary names; the data stays reachable through the final links.
    Effacer();
  } catch (...) {
    // Nothing of a build that failed is left: neither its own files nor those it had placed.
    for (const String& C : Places) ::unlink(StringVersUtf8(C).c_str());
    Effacer();
    throw;
  }
  ADire(Texte(SEmploiDuTempsConstruite, {Fichier, Dossier}));
  return 0;
}

}  // namespace qv
