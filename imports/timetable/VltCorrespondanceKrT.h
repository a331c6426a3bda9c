// The pairing of the timetable product's subjects, teachers, classes and groups with the base's.
//
// The base keeps, from one import to the next, the pairings made by the operator (the stored
// correspondences, by the product resource's texts and kind: TCorrespondance). Before a run
// imports a kind of resource the predicates tell whether a resource it needs still lacks a base
// correspondent, applying the stored correspondences first when asked; teachers can be paired by
// surname. What is left is shown on the correspondence screen (TCorrespondanceKrT holds its rows and
// rules, the window draws them): each unpaired resource is paired with a base record or left to be
// created, and the validation stores the pairings and runs the importer of that kind. The choice is
// made through IChoixCorrespondanceKrT: the window, a file of explicit choices, or, without either,
// a cancelled screen that lists what stays unpaired, so that the caller's run fails and rolls back.
//
// A base teacher already paired with another product teacher (in this run, or by a stored
// correspondence of other texts) is not paired again by surname: two product teachers never merge
// into one base teacher that way.
#pragma once

#include <functional>
#include <vector>

#include "core/base/Types.h"
#include "school/tables/communication/TableDor_Correspondance.h"

namespace qv {

class TContexteImportKrT;

// The stored correspondence of a product resource, looked up in the current base.
class TCorrespondance {
 public:
  // Its record number, 0 when none: the first correspondence at or after the key whose genre is
  // AGenre and whose trimmed texts equal the trimmed texts given, ignoring case and accents.
  static Cardinal GetArticleNumero(TypeCorrespondanceRessourceKrT AGenre, const String& ALibelle1Krt,
                                   const String& ALibelle2Krt);
  // Its base ident, 0 when none.
  static Cardinal GetIdentVLT(TypeCorrespondanceRessourceKrT AGenre, const String& ALibelle1Krt,
                              const String& ALibelle2Krt);
};

// The stored base ident of a product resource; 0 when none, or, for a teacher or a class, when the
// base has no record of that ident any more.
Cardinal IdentCorrespondanceVLT(const String& ALibelle1Krt, const String& ALibelle2Krt,
                                TypeCorrespondanceRessourceKrT AGenre);

// Whether a product resource of that kind that the run needs has no base correspondent; with
// ARemplir the stored correspondences are applied first (the walk stops at the first resource
// that stays unpaired).
bool MatieresKrTSansCorrespondant(TContexteImportKrT& AContexte, bool ARemplir);
bool ProfesseursKrTSansCorrespondant(TContexteImportKrT& AContexte, bool ARemplir);
bool ClassesKrTSansCorrespondant(TContexteImportKrT& AContexte, bool ARemplir);
bool GroupesKrTSansCorrespondant(TContexteImportKrT& AContexte, bool ARemplir);

// Pairs each unpaired product teacher with the base teacher of its surname (case counting) when
// that surname is unique in the base and that teacher is nobody else's correspondent.
void ApparierProfesseursKrTParNom(TContexteImportKrT& AContexte);

// The screen's list kinds and the origins of its data.
inline constexpr Integer cListeKrTProfesseurs = 0;
inline constexpr Integer cListeKrTClasses = 1;
inline constexpr Integer cListeKrTGroupes = 2;
inline constexpr Integer cListeKrTMatieres = 3;
inline constexpr Integer cOrigineKrTSconet = 0;
inline constexpr Integer cOrigineKrTStsweb = 1;
inline constexpr Integer cOrigineKrTProduit = 2;
// The screen's answers.
inline constexpr Integer cCorrespondanceValidee = 1;
inline constexpr Integer cCorrespondanceAnnulee = 2;

// One row of the screen: a product resource and its base correspondent, or the action text.
struct TypeCorrespondanceKrT {
  String Libelle;
  String Libelle1;
  String LibelleCorrespondance;
  String LibelleCorrespondance1;
  Integer Couleur = 0;
  Cardinal IdentCorrespondance = 0;
  Cardinal IdentKrT = 0;
  bool EstGAEV = false;
};

// The texts of the screen.
struct TTextesCorrespondanceKrT {
  String Caption;
  String Titre;
  String Label1, Label2, Label3, Label4;
};

// The screen's rows and rules for one list kind and origin, over the run's context.
class TCorrespondanceKrT {
 public:
  TCorrespondanceKrT(TContexteImportKrT& AContexte, Integer AListe, Integer AOrigine);

  Integer Liste() const noexcept { return FListe; }
  Integer Origine() const noexcept { return FOrigine; }
  // The genre under which this list's pairings are stored.
  TypeCorrespondanceRessourceKrT Genre() const noexcept;
  // " Annuler l'importation" is offered.
  bool BoutonAnnulerVisible() const;
  TTextesCorrespondanceKrT Textes() const;

  // The rows made anew from the product table of the list (RemplirPointeurCorrespondanceKrT).
  void Remplir();
  // The rows in creation order; their display order (Libelle then Libelle1, ignoring case).
  const std::vector<TypeCorrespondanceKrT>& Lignes() const noexcept { return FLignes; }
  std::vector<size_t> OrdreAffichage() const;
  // The current row, by creation rank; false when there is no such row.
  bool SetCourant(size_t ARang);
  size_t Courant() const noexcept { return FCourant; }

  // The base record first selected for the current row; 0 for none.
  Cardinal PointeurInitialCorrespondanceKrT(bool AExtraitsSeuls) const;
  // The current row paired with the base record of that number (of the list's kind), or
  // unpaired; the product record follows at once.
  bool AffecterCorrespondantKrT(Cardinal ANumeroBase);
  void RetirerCorrespondantKrT();
  // The rows' pairings stored under that genre.
  void EnregistrerCorrespondancesKrT(TypeCorrespondanceRessourceKrT AGenre);
  // What "Valider" does: the pairings stored, then the importer of the kind.
  void Valider();

 private:
  String TexteAction() const;
  Cardinal NumeroProduit(Cardinal AIdentKrT) const;

  TContexteImportKrT& FContexte;
  Integer FListe;
  Integer FOrigine;
  std::vector<TypeCorrespondanceKrT> FLignes;
  size_t FCourant = 0;
};

// How the rows get their correspondents: cCorrespondanceValidee or cCorrespondanceAnnulee.
class IChoixCorrespondanceKrT {
 public:
  virtual ~IChoixCorrespondanceKrT() = default;
  virtual Integer Choisir(TCorrespondanceKrT& AEcran) = 0;
};

// Where the headless choices write what they have to say.
using TSortieCorrespondanceKrT = std::function<void(const String& ALigne)>;

// The explicit choices of a file, one a line "genre;texte 1;texte 2;nom dans la base": the genre
// of the stored correspondences (0 subjects, 1 teachers, 2 classes, 3 groups), the product
// resource's two texts, and the base record it stands for (a teacher as "NOM Prénom", a class or
// a group by its name, a subject by its code or label; empty: none, the resource to be created).
// Lines of another genre, and lines for resources the screen does not list, are passed over. The
// whole file is refused, nothing paired, on any fault (too large, too many or too long lines, a
// line that is not four fields, an unknown genre, a base record that cannot be found, two lines
// for one resource), with the file's name and the line; the screen is then cancelled.
class TChoixCorrespondanceKrTFichier : public IChoixCorrespondanceKrT {
 public:
  TChoixCorrespondanceKrTFichier(String AFichier, TSortieCorrespondanceKrT ASortie)
      : FFichier(std::move(AFichier)), FSortie(std::move(ASortie)) {}
  Integer Choisir(TCorrespondanceKrT& AEcran) override;

  static constexpr size_t cTailleMax = 1024 * 1024;
  static constexpr size_t cLignesMax = 20000;
  static constexpr size_t cLongueurLigneMax = 1000;

 private:
  String FFichier;
  TSortieCorrespondanceKrT FSortie;
};

// No window and no file: the screen is cancelled, each unpaired resource written as a line of the
// file above (its base name empty), so that the operator can fill it in.
class TChoixCorrespondanceKrTAnnule : public IChoixCorrespondanceKrT {
 public:
  explicit TChoixCorrespondanceKrTAnnule(TSortieCorrespondanceKrT ASortie) : FSortie(std::move(ASortie)) {}
  Integer Choisir(TCorrespondanceKrT& AEcran) override;

 private:
  TSortieCorrespondanceKrT FSortie;
};

// The group chooser's lines over the base's groups: 0 first for the line "Aucune" when asked, then
// the groups in the order of the index of group names, never the base's default group, under
// ANonGAEV no group that the timetabling product updates (MAJAutoDepuisKRT), with AExtraitsSeuls
// only the extracted ones. Empty without the table.
class TXiGroupe;
TCardinalDynArray LignesSelectionGroupe(const TXiGroupe* AGroupes, bool AAvecAucun, bool ANonGAEV, bool AExtraitsSeuls);
// Whether the base has a group besides its default one; the chooser says otherwise:
bool BaseAvecGroupes(const TXiGroupe* AGroupes);
inline constexpr const char16_t* cAucunGroupeDansLaBase = u"Aucun groupe n'existe dans la base.";

// Prepares the rows of that list kind and origin, lets AChoix choose, and validates when it says so;
// its answer.
Integer AfficherCorrespondanceKrT(TContexteImportKrT& AContexte, Integer AListe, Integer AOrigine,
                                  IChoixCorrespondanceKrT& AChoix);

}  // namespace qv
