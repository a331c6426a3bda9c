// The reader that turns one XML export file into articles of the staging tables of a
// TBaseDbXML. It knows an element only through the bindings declared beforehand: an association
// binds an element name to a node kind (and, for the kinds that open a table, to an article
// class); a tag binds an element or attribute name to a published field number of the article
// class. The file kind declares the first level; each article class declares the elements inside
// its table element (DeclarerNoeuds, DeclarerChamps).
//
// Reading is nested: the first-level reader hands every table element to a child reader that
// knows the bindings of that table's article class, and takes over again when the element ends.
// The SAX reader keeps the handler it started the parse with, so the first-level reader is that
// handler for the whole parse and passes each event on to the reader whose turn it is.
//
// Names are matched by local name, exactly; namespaces are ignored. A field's text is the
// concatenation of the element's own non-blank chunks, trimmed. Nothing raises out of a read:
// errors are status errors written to the base's report; a parse failure stops the file with
// "%s est corrompu.", the articles read before it staying in their tables.
#pragma once

#include <memory>
#include <vector>

#include "imports/national/BaseDbXML.h"
#include "imports/national/UtilitairesSAX.h"

namespace qv {

QV_ENUMERATION(TypeNoeud, TN_Aucun, TN_NoeudRacine, TN_NoeudTable, TN_NoeudArticle, TN_NoeudConteneur, TN_NoeudChamp,
               TN_NoeudTableChamp, TN_NoeudTableArticle, TN_NoeudValeurConstante)

struct TAssociationCleBaseDbXML {
  String FNom;
  TypeNoeud FType = TN_Aucun;
  TypeClasseArticleDbXML FArticleDbXML = nullptr;  // nil for the kinds that open no table
  static String GetNomTypeArticle(TypeClasseArticleDbXML ATypeArticle) {
    return ATypeArticle ? ATypeArticle->Nom() : String();
  }
};

// One element or attribute met: its local name, its text, and an element's attributes.
class TNoeudXML {
 public:
  TNoeudXML(String ANodeName, String AText) : FNodeName(std::move(ANodeName)), FText(std::move(AText)) {}
  void AjouterAttribut(const String& ANodeName, const String& AText);
  Integer NombreAttributs() const { return FListeAttributs ? static_cast<Integer>(FListeAttributs->size()) : 0; }
  // Nil outside the list.
  TNoeudXML* Attribut(Integer AIndex) const;

  String FNodeName;
  String FText;
  std::unique_ptr<std::vector<std::unique_ptr<TNoeudXML>>> FListeAttributs;  // with the first attribute
};

class TDbXMLReader : public TTraitementSax {
 public:
  // With a parent: shares its SAX reader, starts at depth 1, joins its children and takes its
  // document element name. With an article class: the class declares its nodes and tags.
  TDbXMLReader(TBaseDbXML* ABase, TDbXMLReader* ALecteurParent, TypeClasseArticleDbXML AClasseArticle,
               TTableDbXML* ATable);
  ~TDbXMLReader() override;

  // --- Declarations.
  void AjouterAssociation(const String& ANom, TypeNoeud AType, TypeClasseArticleDbXML AArticle);
  void DimensionnerChamps(Integer ANombre);
  // ERangeError outside the dimension.
  void DeclarerChamp(Integer AIndice, const String& ANom);
  void ViderAssociations();
  void MettreAJourNoeudRacine();

  // Reads one file (first-level reader only); AErreur nil on success.
  void LireFichier(const String& APath, TRef<IErreurStatut>& AErreur);

  // --- SAX events: the first-level reader passes them on to the reader whose turn it is.
  void startElement(const String& AURI, const String& ANomLocal, const String& ANomQualifie,
                    IAttributes& AAttributs) override;
  void endElement(const String& AURI, const String& ANomLocal, const String& ANomQualifie) override;
  void characters(const String& ATexte) override;

  // --- Operations of the events.
  TypeNoeud TypeDeNoeud(const TNoeudXML& ANoeud, const TAssociationCleBaseDbXML*& AAssociation);
  const TAssociationCleBaseDbXML* ChercherAssociation(const String& ANom) const;
  // The field number of a tag; -1 when none.
  Integer IndiceChamp(const String& ANom) const;
  void TraiterNoeud(TNoeudXML& ANoeud, Boolean AFin);
  void OuvrirTable(TNoeudXML& ANoeud, TypeClasseArticleDbXML AClasseArticle, TRef<IErreurStatut>& AErreur);
  void OuvrirTableEtArticle(TNoeudXML& ANoeud, TypeClasseArticleDbXML AClasseArticle, TRef<IErreurStatut>& AErreur);
  void CreerArticle(TNoeudXML& ANoeud, TRef<IErreurStatut>& AErreur);
  void AffecterChamp(TNoeudXML& ANoeud, TRef<IErreurStatut>& AErreur);
  void TerminerArticle(TRef<IErreurStatut>& AErreur);
  void LibererArticleCourant();
  TDbXMLReader* PremierLecteurFils() const { return FLecteursFils.empty() ? nullptr : FLecteursFils.front().get(); }
  // Elements and attributes of the file (the counting pass); AErreur on a refusal.
  Integer CompterNoeuds(const String& APath, TRef<IErreurStatut>& AErreur);

  // --- State, for the article classes and the tests.
  TBaseDbXML* BaseDbXML() const { return FBaseDbXML; }
  TTableDbXML* TableDbXML() const { return FTableDbXML; }
  TDbXMLReader* LecteurParent() const { return FLecteurParent; }
  TArticleDbXML* ArticleCourant() const { return FArticleCourant.get(); }
  const String& NoeudRacine() const { return FNoeudRacine; }
  Integer ProfondeurLecteur() const { return FProfondeurLecteur; }
  const std::vector<String>& NomsChamps() const { return FNomsChamps; }
  const std::vector<TAssociationCleBaseDbXML>& Associations() const { return FAssociations; }

 private:
  void DebutElement(const String& ANomLocal, IAttributes& AAttributs);
  void FinElement(const String& ANomLocal);
  void TexteRecu(const String& ATexte);
  // The reader that receives the events; the first-level reader keeps it.
  TDbXMLReader* Racine();
  void DefinirRecepteur(TDbXMLReader* ALecteur) { Racine()->FRecepteur = ALecteur; }
  void RetirerFils(TDbXMLReader* AFils);
  void Tracer(IErreurStatut* AErreur);

  TBaseDbXML* FBaseDbXML;
  TTableDbXML* FTableDbXML;
  String FNoeudRacine;
  String FTexteNoeud;
  Integer FProfondeurLecteur = 0;
  TRef<IXMLReader> FLecteurXML;
  TDbXMLReader* FLecteurParent;
  std::vector<std::unique_ptr<TDbXMLReader>> FLecteursFils;
  TRef<TArticleDbXML> FArticleCourant;
  TypeClasseArticleDbXML FClasseArticle;
  std::vector<TAssociationCleBaseDbXML> FAssociations;
  std::vector<String> FNomsChamps;
  TDbXMLReader* FRecepteur = nullptr;  // first-level reader: the reader whose turn it is
  String FFichier;                     // first-level reader: the file being read
};

}  // namespace qv
