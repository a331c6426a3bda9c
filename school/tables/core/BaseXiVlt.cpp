/*
 * Builds the school base from shared lists: each list file is included several times under
 * different macros, giving here a table of slots, there a series of calls. A slot with a factory
 * yields a real object, one without yields a placeholder. Objects are recorded by name as they are
 * created, and those names are how later slots find their constructor arguments, so the order of
 * the lists matters. Parameters and tables come before the queries that use them. The rest purges
 * unreferenced records, resets the parameters after an emptying and ties kinds to tables.
 */
#include "school/tables/core/BaseXiVlt.h"

#include <array>
#include <string>
#include <vector>

#include "core/base/Verification.h"
#include "core/base/Exception.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/parameters/ParametresDor_Dastrel.h"
#include "school/tables/parameters/ParametresDor_Site.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/core/Requetes_GroupeVlt.h"
#include "school/tables/core/Requetes_SuppressionArticleDastrel.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

namespace qv {

QV_DEFINIR_CLASSE(TBaseXiDor, TBaseXi)

TBaseXiDor::~TBaseXiDor() { ChangerGenerationRequetes(); }
QV_DEFINIR_CLASSE(TBaseXiVlt, TBaseXiDor)

// The factories that the real classes' sources give their slots.
#define QV_PARAMETRES_VLT_REEL(N, C, B, ...) extern const TFabriqueParametresVlt GFabriqueVlt_##C;
#define QV_TABLE_VLT_REEL(N, C, ...) extern const TFabriqueTableVlt GFabriqueVlt_##C;
#include "school/tables/core/ListeBaseXiVlt.inc"

namespace {

// The size is written out: a 23rd block in the list stops the compilation, while a missing one
// would leave an empty name at the end.
constexpr std::array<StringView, 22> CNomsBlocsParametresVlt = {
#define QV_PARAMETRES_VLT(N, C, B, ...) B,
#include "school/tables/core/ListeBaseXiVlt.inc"
};

// One slot of the list: its class's name, the names of the objects its constructor takes
// (", " between them, as the list writes them) and, for a real class, where its factory is. The
// slots hold the factories' addresses, not their values: the lists are constants, written by the
// compiler, and every real class's source is linked wherever this unit is.
template <class TFabrique>
struct TEmplacementVlt {
  // Also the key under which the created object is recorded, so other slots must spell it exactly
  // so.
  const char* Nom;
  const char* Objets;
  // Null for a placeholder slot.
  const TFabrique* Fabrique;
};

// The two macros differ only in the factory: its address for a real class, null for one that gets
// a TParametresAttenteVlt instead.
constexpr TEmplacementVlt<TFabriqueParametresVlt> CEmplacementsParametresVlt[] = {
#define QV_PARAMETRES_VLT(N, C, B, ...) {#C, #__VA_ARGS__, nullptr},
#define QV_PARAMETRES_VLT_REEL(N, C, B, ...) {#C, #__VA_ARGS__, &GFabriqueVlt_##C},
#include "school/tables/core/ListeBaseXiVlt.inc"
};

// A placeholder table's descriptor, by its slot.
using TClasseAttenteVlt = const TClasse& (*)();

struct TEmplacementTableVlt {
  // Exactly one of the factory and Classe is set, so CreerTables may call Classe whenever the
  // factory is null.
  TEmplacementVlt<TFabriqueTableVlt> Emplacement;
  TClasseAttenteVlt Classe;
};

constexpr TEmplacementTableVlt CEmplacementsTablesVlt[] = {
#define QV_TABLE_VLT(N, C, ...) {{#C, #__VA_ARGS__, nullptr}, &C::Classe},
#define QV_TABLE_VLT_REEL(N, C, ...) {{#C, #__VA_ARGS__, &GFabriqueVlt_##C}, nullptr},
#include "school/tables/core/ListeBaseXiVlt.inc"
};

// The objects one slot's constructor takes, found by name among those created before.
class TObjetsEmplacementVlt final : public TObjetsListeVlt {
 public:
  // Cuts the list's text into names. "A, B" gives "A" and "B"; an empty text gives none, so Nombre
  // is 0. The names are views into that text, which must outlive this object; the slots pass
  // string literals.
  TObjetsEmplacementVlt(const TBaseXiDor& ABase, const char* ANom, std::string_view AObjets) : FBase(ABase), FNom(ANom) {
    while (!AObjets.empty()) {
      const std::size_t LFin = AObjets.find(',');
      FNoms.push_back(AObjets.substr(0, LFin));
      // Without a comma, substr has already taken the whole remainder as the last name.
      if (LFin == std::string_view::npos) break;
      AObjets.remove_prefix(LFin + 1);
      while (!AObjets.empty() && AObjets.front() == ' ') AObjets.remove_prefix(1);
    }
  }

  Integer Nombre() const noexcept override { return static_cast<Integer>(FNoms.size()); }
  TXiClientServeur_* Table(Integer AIndice) const override {
    // Searches only the tables created so far. A name that is unknown, listed too late or that of
    // a parameter object ends in ErreurClasse, so the result is never null. AIndice must lie below
    // Nombre.
    TXiClientServeur_* R = FBase.TableNommee(FNoms[static_cast<std::size_t>(AIndice)]);
    if (!R) ErreurClasse(AIndice);
    return R;
  }
  TParametresBase* Parametres(Integer AIndice) const override {
    // Same rule as Table, but in the parameter objects' names: a table's name is refused here.
    TParametresBase* R = FBase.ParametresNommes(FNoms[static_cast<std::size_t>(AIndice)]);
    if (!R) ErreurClasse(AIndice);
    return R;
  }
  // Reports an object of the wrong sort at one place of the slot's list; also raised above when
  // the name is not found.
  [[noreturn]] void ErreurClasse(Integer AIndice) const override {
    throw Exception(String(u"La liste de la base donne à ") + ChaineDepuisAscii(FNom) + u" un objet " +
                    ChaineDepuisAscii(FNoms[static_cast<std::size_t>(AIndice)]) +
                    u" que son constructeur n'attend pas à cette place");
  }
  // Reports a list whose objects fit no constructor of the class.
  [[noreturn]] void ErreurNombre() const override {
    throw Exception(String(u"Aucun constructeur de ") + ChaineDepuisAscii(FNom) +
                    u" ne prend les objets que la liste de la base lui donne");
  }

 private:
  static String ChaineDepuisAscii(std::string_view ATexte) { return String(ATexte.begin(), ATexte.end()); }

  // Borrowed for the duration of one factory call; the object is a temporary in CreerParametres
  // and CreerTables.
  const TBaseXiDor& FBase;
  const char* FNom;
  std::vector<std::string_view> FNoms;
};

}  // namespace

// The real query objects, given what their lines name: each one's maker is in its own source,
// but this one's, whose objects only the base can name.
#define QV_REQUETES_VLT_REEL(N, C, ...) template <> C* TBaseXiDor::CreerRequetesReellesVlt<C>();
#define QV_REQUETES_VISU_DOR_REEL(N, C, ...) template <> C* TBaseXiDor::CreerRequetesReellesVlt<C>();
#define QV_REQUETES_VISU_VLT_REEL(N, C, ...) template <> C* TBaseXiDor::CreerRequetesReellesVlt<C>();
#define QV_REQUETES_ELEVE_VLT(C, ...) template <> C* TBaseXiDor::CreerRequetesReellesVlt<C>();
#define QV_REQUETES_GROUPE_VLT(C, ...) template <> C* TBaseXiDor::CreerRequetesReellesVlt<C>();
#include "school/tables/core/RequetesBaseXiVlt.inc"

// Written by hand because both parameter arguments of the constructor are the same Dastrel object,
// which must exist by then.
template <>
TRequetesSuppressionArticleDastrel* TBaseXiDor::CreerRequetesReellesVlt<TRequetesSuppressionArticleDastrel>() {
  TParametresDastrel* LDastrel = Parametres<TParametresDastrel>();
  return EnregistrerRequetes(std::make_unique<TRequetesSuppressionArticleDastrel>(this, LDastrel, LDastrel));
}

StringView TBaseXiDor::NomBlocParametres(Integer AIndice) noexcept {
  // Indexes 0 to 21 are valid; -1 or 22 gives an empty name.
  if (AIndice < 0 || AIndice >= static_cast<Integer>(CNomsBlocsParametresVlt.size())) return {};
  return CNomsBlocsParametresVlt[static_cast<std::size_t>(AIndice)];
}

TXiClientServeur_* TBaseXiDor::TableNommee(std::string_view ANom) const {
  // An unknown name gives null; the caller decides whether that is an error.
  const auto I = FTablesParNom.find(ANom);
  return I == FTablesParNom.end() ? nullptr : I->second;
}

TParametresBase* TBaseXiDor::ParametresNommes(std::string_view ANom) const {
  const auto I = FParametresParNom.find(ANom);
  return I == FParametresParNom.end() ? nullptr : I->second;
}

void TBaseXiDor::CreerParametres() {
  // The inherited parameters come first, then the slots in the order of the list, each able to
  // name only those recorded before it.
  TBaseXi::CreerParametres();
  for (const auto& E : CEmplacementsParametresVlt) {
    std::unique_ptr<TParametresBase> LParametres =
        E.Fabrique ? (*E.Fabrique)(TObjetsEmplacementVlt(*this, E.Nom, E.Objets)) : std::make_unique<TParametresAttenteVlt>();
    // The plain pointer is kept before ownership moves to the base in AjouterParametres; the two
    // maps own nothing.
    TParametresBase* P = LParametres.get();
    FParametresParNom[E.Nom] = P;
    // Placeholders are left out: they share one class, so each would replace the one before under
    // the same key.
    if (E.Fabrique) FParametresParClasse[std::type_index(typeid(*P))] = P;
    AjouterParametres(std::move(LParametres));
  }
}

// Same course as CreerParametres. A slot that names a parameter object needs CreerParametres to
// have run, and one that names a table must come after it in the list.
void TBaseXiDor::CreerTables() {
  for (const auto& E : CEmplacementsTablesVlt) {
    std::unique_ptr<TXiClientServeur_> LTable =
        E.Emplacement.Fabrique ? (*E.Emplacement.Fabrique)(TObjetsEmplacementVlt(*this, E.Emplacement.Nom, E.Emplacement.Objets))
                               : std::make_unique<TXiAttenteVlt>(E.Classe());
    FTablesParNom[E.Emplacement.Nom] = LTable.get();
    AjouterTableXi(std::move(LTable));
  }
}

void TBaseXiDor::CreerRequetes() {
  // After the inherited queries, the included list turns each of its lines into one creation call,
  // in its own order.
  TBaseXi::CreerRequetes();
#define QV_REQUETES_VLT(N, C, ...) CreerRequetesVlt<C>();
#define QV_REQUETES_VLT_REEL(N, C, ...) CreerRequetesReellesVlt<C>();
// Student and group queries go through their own methods, whose definitions for TBaseXiVlt are
// below, and the results are kept in fields.
#define QV_REQUETES_ELEVE_VLT(C, ...) FRequetesEleve = CreerRequetesEleve();
#define QV_REQUETES_GROUPE_VLT(C, ...) FRequetesGroupe = CreerRequetesGroupe();
#include "school/tables/core/RequetesBaseXiVlt.inc"
}

void TBaseXiDor::CreerRequetesVisu() {
  // Only the display queries common to the Dor bases are made here; TBaseXiVlt adds its own
  // afterwards.
  TBaseXi::CreerRequetesVisu();
#define QV_REQUETES_VISU_DOR(N, C, ...) CreerRequetesVlt<C>();
#define QV_REQUETES_VISU_DOR_REEL(N, C, ...) CreerRequetesReellesVlt<C>();
#include "school/tables/core/RequetesBaseXiVlt.inc"
}

void TBaseXiVlt::CreerRequetesVisu() {
  // The common display queries must exist before those of this base are added.
  TBaseXiDor::CreerRequetesVisu();
#define QV_REQUETES_VISU_VLT(N, C, ...) CreerRequetesVlt<C>();
#define QV_REQUETES_VISU_VLT_REEL(N, C, ...) CreerRequetesReellesVlt<C>();
#include "school/tables/core/RequetesBaseXiVlt.inc"
}

TRequetesXi* TBaseXiVlt::CreerRequetesEleve() {
// The list's student line becomes the return statement itself, so the list must hold such a line,
// and a second one would never be reached.
#define QV_REQUETES_ELEVE_VLT(C, ...) return CreerRequetesReellesVlt<C>();
#include "school/tables/core/RequetesBaseXiVlt.inc"
}

TRequetesXi* TBaseXiVlt::CreerRequetesGroupe() {
// Works as for the students: the list's group line supplies the return.
#define QV_REQUETES_GROUPE_VLT(C, ...) return CreerRequetesReellesVlt<C>();
#include "school/tables/core/RequetesBaseXiVlt.inc"
}

std::vector<const TClasse*> TBaseXiDor::ListeTablesAPurger() {
  // The classes are found through the tables' names, so each name here must match a slot of the
  // table list.
  std::vector<const TClasse*> R;
  for (const char* LNom : {"TXiCoordonnees", "TXiAuthentifiant", "TXiContraintesProfesseur", "TXiContraintesClasse",
                           "TXiContenuDeCours", "TXiTravailAFaire"})
    R.push_back(&TableNommee(LNom)->ClasseObjet());
  return R;
}

void TBaseXiDor::PurgerArticlesNonReferences() {
  // After the inherited purge, deletes the medical files that no student refers to, along with
  // their information links.
  TBaseXi::PurgerArticlesNonReferences();
  TXiClientServeur_* LDossiers = TableNommee("TXiDossierMedical");
  TXiClientServeur_* LEleves = TableNommee("TXiEleve");
  TXiClientServeur_* LLiens = TableNommee("TXiRelationDossierInfoMedical");
  for (Cardinal N : LDossiers->ListeNumeros()) {
    // One student is enough to keep the file and all its links.
    if (LDossiers->EstReferencePar(N, LEleves)) continue;
    // The links are deleted before their file, as they still refer to it. A file with links 4 and
    // 9 loses 4, then 9, then goes itself.
    const TypeListeCardinal LLiensDuDossier = LDossiers->ListeNumerosReferencantPar(N, LLiens);
    for (Integer I = 0; I < LLiensDuDossier.Count(); ++I) LLiens->Supprimer(LLiensDuDossier.GetElement(I));
    LDossiers->Supprimer(N);
  }
}

void TBaseXiDor::ApresVidage() {
  // The inherited reset runs first, then the parameters in a fixed order, because later steps use
  // the grid's values.
  TBaseXi::ApresVidage();
  // Each parameter object in the list's order but the sites, the statistics and the automatic
  // tasks, which follow the grid's defaults.
  const auto InitialiserParametresVlt = [this](std::initializer_list<const char*> ANoms) {
    // Each name must be that of a recorded parameter object.
    for (const char* LNom : ANoms) ParametresNommes(LNom)->InitialiserValeurs();
  };
  InitialiserParametresVlt({"TParametresAbsenceEleve", "TParametresGrille"});
  // The grid of a new base: Monday to Saturday, the country's places and sequences, one hour.
  TypeValeursGrille LValeursGrille;
  // The same values serve twice: for the grid just below and for the size of the sites at the end.
  TParametresGrille::ValeursParDefautGrille(LValeursGrille);
  // Comes after the grid's InitialiserValeurs, so these defaults are the ones that stay.
  Parametres<TParametresGrille>()->Initialiser(LValeursGrille);
  InitialiserParametresVlt({"TParametresAnnee", "TParametresBrevet", "TParametresCalculateur",
                            "TParametresConfiguration", "TParametresContact", "TParametresDEP",
                            "TParametresExportNotanet", "TParametresGEP", "TParametresIdentite",
                            "TParametresImpression", "TParametresLibelle", "TParametresMonoposte",
                            "TParametresNotation", "TParametresPrevisionnel", "TParametresDastrel",
                            "TParametresPropriete", "TParametresRessources"});
  // The sites are sized for a day of the default grid once their parameters hold that size.
  InitialiserParametresVlt({"TParametresSite", "TParametresStatistiques", "TParametresTachesAuto"});
  // Comes after the sites' own InitialiserValeurs, which could otherwise undo it. With 2 places
  // per sequence and 8 sequences a day, the sites would get 16 places.
  Parametres<TParametresSite>()->InitialiserSelonPlaces(LValeursGrille.PlacesParSequence * LValeursGrille.SequencesParJour);
}

void TBaseXiDor::DeclarerTablesParGenre() {
  // Each line of the list ties one enumerator to the table of that name, so the tables must have
  // been created before.
  TBaseXi::DeclarerTablesParGenre();
#define QV_GENRE_VLT(E, V, T) AssocGenre().DefinirTable(InfoType<E>(), E::V, TableNommee(#T));
#include "school/tables/core/GenresBaseXiVlt.inc"
}

}  // namespace qv
