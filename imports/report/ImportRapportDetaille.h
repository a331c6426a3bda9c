// The detailed import report: an XML document that an import fills while it runs (the import's
// parameters and column mapping, then for every source line its raw text, the value read for each
// field, what was corrected, ignored or refused and why, and the records of each entity the line
// created, modified or deleted), written to a file or stored in the base's import reports, and
// read back by tab (the lines created, created with correction, modified, deleted, refused and
// already present, and the display tables of the other entities created and modified).
//
// The document, UTF-8, root Import:
//   Table, Date, Parametres (Origine, Fichier_source, the text settings, Entite_principale,
//   Entite), Associations (the mapping: Champ numero= with Nom and Libelle), Lecture (one Ligne
//   numero= erreur= per line: Texte, Champ nom= Valeur= [Icone= Hint=] with Corrigee, Erreur and
//   Solution, a line's own Solution and Erreur, and the entity elements Creation, Modification,
//   Suppression, Creation_autre, Modification_autre entite= [niveau=] with Article, Lien, Champ
//   nom= [modif=] [Valeur=] and Tri numero= [couleur=]), then one Associations nom= per entity
//   (Champ with Nom, Libelle and Alias).
// The solutions are written as their ordinals (SEI_OK 0 ... SEI_ImportImpossible 5).
//
// Credentials never reach the document: the values of the login, password, workspace-login and
// CAS-login fields (and the corrected values and messages that repeat them) are written masked,
// and so are their columns in the raw text of a line.
//
// A report is written in this order: DefinitionTable (before it, every recording does nothing),
// the entities, then per line AjouterLigneLue and what the line gave (an entity record always
// goes to the line added last), then one EnregistrerRapport. A report is read by one
// RestaurerDepuisFichier, then the reading operations; a document that is not a well-formed
// report, or a second restore into the same object, fails the restore.
//
// A report stored in the base is keyed by its author (the connected user) and its label: storing
// again under a label replaces that author's report of that label only.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "core/base/ListesValeurs.h"
#include "core/base/Types.h"
#include "core/config/Xml.h"
#include "core/objets/Version.h"
#include "core/systeme/GestionCacheImages.h"
#include "imports/engine/ImportExportChampsStd.h"
#include "imports/engine/ListesRapport.h"
#include "imports/report/AffichageRapport.h"

namespace qv {

class TBaseXi;
class TCorrespondanceImport;
class TViewImportExportTable;
class TViewSourceImportTxt;

// The kinds of source, as the report stores them (Origine): a text file with separator, the
// clipboard; the other kinds have no text settings.
inline constexpr Integer COrigineRapportTexte = 0;
inline constexpr Integer COrigineRapportClipboard = 1;

struct TypeValeur {
  String Texte;
  String NomIcone;  // may be empty
  String Hint;      // may be empty
};

enum TypeLigneDeRapport : Byte {
  tlrCreation,
  tlrCreationAvecCorrection,
  tlrModification,
  tlrSuppression,
  tlrRefus,
  tlrExistants,
  tlrCreationAutre,
  tlrModificationAutre
};

// The mask that stands for a credential's value in the report.
extern const String CValeurMasqueeRapport;

class TRapportDetaille {
 public:
  TRapportDetaille();
  TRapportDetaille(const TRapportDetaille&) = delete;
  TRapportDetaille& operator=(const TRapportDetaille&) = delete;
  virtual ~TRapportDetaille();

  // The row shown at position ARow of a tab (here ARow) and the name of a sort field of a tab
  // (here none): a derived report sorts its rows.
  virtual Integer GetLigneTri(TypeLigneDeRapport AOnglet, Integer ARow, const String& ANomChampTri1,
                              const String& ANomChampTri2);
  virtual String GetNomChampTri(Integer ANumTri, TypeLigneDeRapport ATypeListe);

  // ---- Recording ---------------------------------------------------------------------------

  // The skeleton: Table, Date, Parametres with the source's parameters, the mapping and an empty
  // Lecture. ATypeSource is the kind of the preview's source (COrigineRapport...), AViewSource
  // its text settings (none for the kinds without them).
  void DefinitionTable(Integer ATypeSource, const TViewSourceImportTxt* AViewSource, const TViewImportExportTable& AViewTable,
                       const TCorrespondanceImport& ACorresp);
  // The same from the preview's view (TViewImportSimulation): its kind of source and its text
  // settings.
  template <class TVueSimulation>
  void DefinitionTable(const TVueSimulation& AViewSimul, const TViewImportExportTable& AViewTable,
                       const TCorrespondanceImport& ACorresp) {
    DefinitionTable(static_cast<Integer>(AViewSimul.TypeSource()), AViewSimul.GetViewSourceTxt(), AViewTable, ACorresp);
  }
  void DefinirEntitePrincipale(const String& AEntite, const String& ACode);
  void DefinirEntiteAutre(const String& AEntite, const String& APluriel, Boolean AMasculin);
  // The entity's fields (names and labels of AChamp) and their aliases (names of AAlias, by
  // position); an alias the field has already is not added again.
  void AjouterAssociationEntite(const String& AEntite, const TListeChampRapport& AChamp, const TListeChampRapport& AAlias);

  // A new Ligne with its raw text; the line every entity record goes to from now on. Null before
  // DefinitionTable.
  TNoeudXml AjouterLigneLue(Integer ANumeroLigne, const String& ATexteLu);
  void AjouterValeurLigneLue(TNoeudXml ANoeudLigneLue, const String& ANomChamp, const String& AValeurlue);
  void AjouterValeurLigneLue(TNoeudXml ANoeudLigneLue, const String& ANomChamp, const String& AValeurlue,
                             TypeSolutionErreurImportation ASolution, const String& AMsgErreur);
  // A problem on the line of that number, with an empty value; nothing when there is no such line.
  void AjouterValeurLigneLue(Integer ANumeroLigneLue, const String& ANomChamp, TypeSolutionErreurImportation ASolution,
                             const String& AMsgErreur);
  void AjouterValeurLigneLue(TNoeudXml ANoeudLigneLue, const String& ANomChamp, const String& AValeurlue,
                             TypeSolutionErreurImportation ASolution, const String& AMsgErreur, const String& AValeurCorrigee);
  void AjouterValeurLigneLue(TNoeudXml ANoeudLigneLue, const String& ANomChamp, const TypeValeur& AValeurlue,
                             TypeSolutionErreurImportation ASolution, const String& AMsgErreur, const String& AValeurCorrigee);

  // Creation (Creation_autre for record 0) of the line added last. The name/value forms read
  // their array as name, value, name, value ... (an odd last element ignored).
  void AjouterCreationEntite(const String& AEntite, Cardinal ANumeroArticle, const TListeChampRapport& ADetail);
  void AjouterCreationEntite(const String& AEntite, Cardinal ANumeroArticle, std::initializer_list<String> APaires);
  void AjouterCreationEntite(const String& AEntite, Cardinal ANumeroArticle, Integer ANiveau,
                             std::initializer_list<String> APaires);
  void AjouterCreationEntiteAvecTri(const String& AEntite, Cardinal ANumeroArticle, Integer ANiveau, const String& AValeurTri,
                                    Cardinal ANumeroTri, std::initializer_list<String> APaires);
  // The colour of every sort value of that number.
  void AjouterCouleurTri(Cardinal ANumeroTri, const String& ACouleur);
  // Modification (Modification_autre for record 0): with ChampsModifies, with ADetail, or with
  // name/value pairs all marked modified; ChampsModifies is emptied in every form.
  void AjouterModificationEntite(const String& AEntite, Cardinal ANumeroArticle);
  void AjouterModificationEntite(const String& AEntite, Cardinal ANumeroArticle, const TListeChampRapport& ADetail);
  void AjouterModificationEntite(const String& AEntite, Cardinal ANumeroArticle, std::initializer_list<String> APaires);
  void AjouterSuppressionEntite(const String& AEntite, Cardinal ANumeroArticle);

  // ---- Saving and loading --------------------------------------------------------------------

  // Nothing written (true) while the main entity is not defined; otherwise the file replaced by
  // the document; a failure to write it is raised.
  Boolean EnregistrerRapport(const String& ANomFichier);
  // Stored in ABase's import reports under the label, as the connected user's report; false on
  // any failure. The products are set when the report is created.
  Boolean EnregistrerRapport(TBaseXi& ABase, const String& ANomFichier, TypeProduitsMessage AProduits);
  // False when the file cannot be read, is not a well-formed report, or the restore fails.
  Boolean RestaurerDepuisFichier(const String& ANomFichier);
  // The connected user's report of that label, else the earliest of that label; false when none,
  // when its stored file is missing or on any failure.
  Boolean RestaurerDepuisFichier(TBaseXi& ABase, const String& ANomFichier);

  // ---- The header ----------------------------------------------------------------------------

  String GetStrDate() const;
  String GetNomFichierSource() const;
  // With its final separator.
  String GetRepertoireFichierSource() const;
  // Raises EConvertError for a missing or non-numeric Origine.
  Integer GetOrigineSource() const;
  String GetEntitePrincipale() const;
  String GetEntiteCode() const;
  Boolean EstEntiteMasculin(const String& AEntite) const;
  String GetEntitePluriel(const String& AEntite) const;
  Boolean EstEntiteMasculin() const { return EstEntiteMasculin(NomEntite); }
  String GetEntitePluriel() const { return GetEntitePluriel(NomEntite); }

  // ---- Reading by tab ------------------------------------------------------------------------

  // The tabs' lines and the other entities' display tables; once, right after a load (a second
  // restore raises at the first entity already present).
  void RestaurerRapport();

  Integer GetNombrePourTypeLigne(TypeLigneDeRapport ATypeLigne) const;
  Integer GetNombrePourTypeLigne(TypeLigneDeRapport ATypeLigne, const String& AEntite, Boolean AQueVisible);
  // ALigne from 0.
  String GetNomAutreEntiteLigne(TypeLigneDeRapport ATypeLigne, Integer ALigne) const;
  Integer GetQuantiteAutreEntiteLigne(TypeLigneDeRapport ATypeLigne, Integer ALigne) const;
  Boolean AvecDeploiementAutreEntite(TypeLigneDeRapport ATypeLigne, const String& AEntite) const;
  // ALigne a visible rank, from 1.
  Boolean GetElementAutreEntite(TypeLigneDeRapport ATypeLigne, const String& AEntite, Integer ALigne,
                                TypeAffichageRapport& AArticle);
  void DeployerAutreEntiteLigne(TypeLigneDeRapport ATypeLigne, const String& AEntite, Integer ALigne);
  void DeployerAutreEntite(TypeLigneDeRapport ATypeLigne, const String& AEntite, Boolean ADeployer);

  TypeListeString ListeColonnesEntitePrincipale() const;
  TypeListeString ListeColonnesEntite(TypeLigneDeRapport ATypeLigne, const String& AEntite) const;
  String GetLibelleColonne(const String& ANomColonne) const;

  // Cells: row ALigne (from 1) of a tab, column ANomColonne.
  String GetValeurLigneColonne(TypeLigneDeRapport ATypeLigne, const String& AEntite, Integer ALigne,
                               const String& ANomColonne);
  String GetValeurLigneColonne(TypeLigneDeRapport ATypeLigne, Integer ALigne, const String& ANomColonne);
  TRef<TGraphique> GetIconeLigneColonne(TypeLigneDeRapport ATypeLigne, Integer ALigne, const String& ANomColonne) const;
  String GetHintLigneColonne(TypeLigneDeRapport ATypeLigne, Integer ALigne, const String& ANomColonne) const;
  String GetValeurCorrigeeLigneColonne(TypeLigneDeRapport ATypeLigne, Integer ALigne, const String& ANomColonne) const;
  Boolean ExisteMessageLigneColonne(TypeLigneDeRapport ATypeLigne, Integer ALigne, const String& ANomColonne) const;
  TypeListeString GetMessageLigneColonne(TypeLigneDeRapport ATypeLigne, Integer ALigne, const String& ANomColonne) const;
  String GetMessageValeurLigneColonne(TypeLigneDeRapport ATypeLigne, Integer ALigne, const String& ANomColonne) const;
  Boolean ExisteModificationLigneColonne(TypeLigneDeRapport ATypeLigne, Integer ALigne, const String& ANomColonne) const;
  Boolean ExisteModificationLigneColonne(TypeLigneDeRapport ATypeLigne, const String& AEntite, Integer ALigne,
                                         const String& ANomColonne);
  TypeSolutionErreurImportation GetSolutionLigneColonne(TypeLigneDeRapport ATypeLigne, Integer ALigne,
                                                        const String& ANomColonne) const;

  // The document as written (UTF-8, indented); empty before DefinitionTable or a load.
  std::string VersOctets() const;

  String NomTable;
  String NomEntite;
  TypeListeString EntitesAutre;
  TypeListeString EntitesModif;
  TypeListeInteger LesLignes[6];
  std::map<String, std::unique_ptr<TAffichageRapport>> LesAutresCrees;
  std::map<String, std::unique_ptr<TAffichageRapport>> LesAutresModifies;
  // Filled by the importer before AjouterModificationEntite without a detail list.
  TListeChampRapport ChampsModifies;

 private:
  TNoeudXml Racine() const;
  TNoeudXml Lecture() const;
  TNoeudXml Parametres() const;
  // The Ligne of that number (the first one), null when none.
  TNoeudXml LigneDeNumero(Integer ANumero) const;
  // The Ligne of row ALigne (from 1) of one of the first six tabs; null otherwise.
  TNoeudXml LigneDeRang(TypeLigneDeRapport ATypeLigne, Integer ALigne) const;
  // Its Champ named ANomColonne; null when none.
  TNoeudXml ChampDeLigne(TypeLigneDeRapport ATypeLigne, Integer ALigne, const String& ANomColonne) const;
  void AjouterEntite(const String& ANomElement, const String& AEntite, Cardinal ANumeroArticle, Integer ANiveau,
                     const TListeChampRapport& ADetail, TNoeudXml* AElementCree);
  TAffichageRapport* TableAutre(TypeLigneDeRapport ATypeLigne, const String& AEntite) const;
  void ListerLignesPourTypeLigne(TypeLigneDeRapport ATypeLigne);
  void ConstruireAffichageAutreEntite(Boolean ACreation);
  String ChercherValeurAutreEntite(const String& AElement, const String& AEntite, Integer ANumeroLigne, Integer AOccurence,
                                   const String& AColonne) const;
  // The entity element of a display-table row: the AOccurence-th AElement of AEntite in the line.
  TNoeudXml ElementAutreEntite(const String& AElement, const String& AEntite, Integer ANumeroLigne, Integer AOccurence) const;
  TypeListeString AliasColonne(const String& AEntite, const String& AColonne) const;
  // The raw text with its credential columns masked.
  String TexteMasque(const String& ATexte) const;
  // The document loaded and restored, once per object.
  Boolean Charger(TDocumentXml ADocument);

  std::optional<TDocumentXml> LeDoc;
  Integer FNumeroLigne = 0;
  TNoeudXml FDerniereLigne;
  Boolean FUneErreur = false;
  // The mapped source columns (from 0) that feed a credential, and the settings to find them in
  // a raw line; every column of a line is masked when a source without text settings has one.
  std::set<Integer> FColonnesMasquees;
  Boolean FAvecColonnes = false;
  WideChar FSeparateur = u',';
  // The lines by number, built at restore (the first of each number).
  std::map<Integer, TNoeudXml> FLignesParNumero;
};

}  // namespace qv
