// The element classes of an export model, each declared once as a list of rows.
//
// A model's element class (a staging article of an XML import) writes its published fields
// once, in its QV_CHAMPS_<class>(C) list, one row per field:
//
//     C(number, property, kind, referenced class or void, tag or u"")
//
// The kind says the field's type and how the export's text becomes its value:
//
//   kind                    type        the text becomes
//   Texte                   String      the text as it is
//   TexteTronque            String      the text without its trailing blanks
//   Date                    TDateTime   ConvertirEnDate (day/month/year); 0 when unreadable
//   DateSts                 TDateTime   ConvertirEnDateXML (year-month-day), or ConvertirEnDate
//                                       for a text with "/"
//   Reel                    Double      ConvertirEnReel ("." as separator)
//   Cardinal                Cardinal    ConvertirEnEntier
//   Entier                  Integer     ConvertirEnEntier, as a signed value
//   Booleen                 Boolean     ConvertirEnBooleen
//   Reference               class*      the article of that class whose key is the text
//                                       (GetArticle without creation: 136 when unknown)
//   ReferenceCle            class*      the same, an unknown key being an error (132)
//   ReferenceCreee          class*      the same, an unknown key creating the article
//   ReferenceCreeeTronquee  class*      the same over the text without its trailing blanks
//   LienReference           class*      no tag: set by the class's link to its parent
//   LienCardinal, LienBooleen, LienTexte: Cardinal, Boolean, String without tag, set by hand
//
// From those rows come the kernel's property list (ChampsAjoutes), the tags declared on the
// reader (DeclarerChamps) and the conversion of each text (Convertir). The class's model
// (TModeleArticleDbXML) adds, once, its key field with its key index, its indexes and the
// associations of the elements inside its table element (DeclarerNoeuds). A class declares
// itself with QV_ARTICLE_DBXML(TNom, TParent) in its body and defines everything in its
// source with QV_DEFINIR_ARTICLE_DBXML(TNom, TParent, {model}); what is not in the rows
// (the links to a parent, the address links) it writes by hand beside them.
#pragma once

#include <vector>

#include "imports/national/BaseDbXML.h"
#include "imports/national/DbXMLReader.h"

namespace qv {

QV_ENUMERATION(TypeGenreChampDbXML, GCX_Texte, GCX_TexteTronque, GCX_Date, GCX_DateSts, GCX_Reel, GCX_Cardinal,
               GCX_Entier, GCX_Booleen, GCX_Reference, GCX_ReferenceCle, GCX_ReferenceCreee,
               GCX_ReferenceCreeeTronquee, GCX_Lien)

// One row of a class's fields.
struct TChampDbXML {
  Integer Numero;
  const char16_t* Tag;  // u"": no tag
  TypeGenreChampDbXML Genre;
  TypeClasseArticleDbXML (*Cible)();  // a reference's class; nil otherwise
};

// One index of a class, on its fields in ascending order, comparison mode 0.
struct TIndexDbXML {
  const char16_t* Nom;
  std::vector<Integer> Champs;
  TypeRegleUniciteIndex Regle = ruiSansRegle;
};

// One association of an element inside the class's table element.
struct TNoeudDbXML {
  const char16_t* Nom;
  TypeNoeud Type;
  TypeClasseArticleDbXML (*Classe)() = nullptr;  // nil: no table
};

// How a key is read and written as text.
QV_ENUMERATION(TypeAccesCleDbXML, ACX_LectureEcriture, ACX_EcritureSeule, ACX_LectureSeule)

// What a class declares besides its rows.
struct TModeleArticleDbXML {
  Integer ChampCle = -1;              // -1: no key
  const char16_t* IndexCle = nullptr;  // the index its key is searched on
  TypeAccesCleDbXML AccesCle = ACX_LectureEcriture;
  std::vector<TIndexDbXML> Index = {};
  std::vector<TNoeudDbXML> Noeuds = {};
  // The text of the error of Convertir for a number that is not a field; empty: the class's
  // name followed by ".Convertir : Champ inconnu !".
  const char16_t* TexteChampInconnu = u"";
  // Filled by QV_DEFINIR_ARTICLE_DBXML from the rows.
  std::vector<TChampDbXML> Champs = {};
};

// The class operations and conversions written once for every model class.
struct TOperationsModeleDbXML {
  static void DeclarerIndex(const TModeleArticleDbXML& AModele, TTable* ATable);
  static void DeclarerNoeuds(const TModeleArticleDbXML& AModele, TDbXMLReader& AReader);
  static void DeclarerChamps(const TModeleArticleDbXML& AModele, TDbXMLReader& AReader);
  // Sets the field of that number from the text; error 68 with the class's text for a number
  // that is no field converted from a text.
  static void Convertir(const TModeleArticleDbXML& AModele, TArticleDbXML& AArticle, Integer AIndice,
                        const String& AValeur, TRef<IErreurStatut>& AErreur);
  static String GetClePrimaire(const TModeleArticleDbXML& AModele, TArticleDbXML& AArticle);
  static void SetClePrimaire(const TModeleArticleDbXML& AModele, TArticleDbXML& AArticle, const String& AValeur,
                             Integer& AIndex);
  // The number of an index of the model's class (2147483647 before its first table).
  static Integer NumeroIndex(const char16_t* ANom);
  // The text without its trailing blanks (codes up to 32).
  static String SansBlancsFinaux(const String& ATexte);
  // The error 68 "%s - Impossible de lier au parent" (the class name).
  static TRef<IErreurStatut> ErreurLienParent(const String& ANomClasse);
  // Field AChamp of the article refers to its enclosing article when that one is a TParent;
  // else the error above with the article's class name.
  template <class TParent>
  static void LierAuParentDe(TArticleDbXML& AArticle, Integer AChamp, TRef<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (auto* Parent = dynamic_cast<TParent*>(AArticle.FArticleParent))
      AArticle.SetArticleReference(AChamp, Parent);
    else
      AErreur = ErreurLienParent(AArticle.ClasseObjet().NomClasse());
  }
};

// ---------------------------------------------------------------------------------------------
// The macros that turn the rows into the class's declarations.

#define QV_DBXML_TYPE_GCX_Texte(C) String
#define QV_DBXML_TYPE_GCX_TexteTronque(C) String
#define QV_DBXML_TYPE_GCX_Date(C) TDateTime
#define QV_DBXML_TYPE_GCX_DateSts(C) TDateTime
#define QV_DBXML_TYPE_GCX_Reel(C) Double
#define QV_DBXML_TYPE_GCX_Cardinal(C) Cardinal
#define QV_DBXML_TYPE_GCX_Entier(C) Integer
#define QV_DBXML_TYPE_GCX_Booleen(C) Boolean
#define QV_DBXML_TYPE_GCX_Reference(C) C*
#define QV_DBXML_TYPE_GCX_ReferenceCle(C) C*
#define QV_DBXML_TYPE_GCX_ReferenceCreee(C) C*
#define QV_DBXML_TYPE_GCX_ReferenceCreeeTronquee(C) C*
#define QV_DBXML_TYPE_GCX_LienReference(C) C*
#define QV_DBXML_TYPE_GCX_LienCardinal(C) Cardinal
#define QV_DBXML_TYPE_GCX_LienBooleen(C) Boolean
#define QV_DBXML_TYPE_GCX_LienTexte(C) String

#define QV_DBXML_GENRE_GCX_Texte ::qv::GCX_Texte
#define QV_DBXML_GENRE_GCX_TexteTronque ::qv::GCX_TexteTronque
#define QV_DBXML_GENRE_GCX_Date ::qv::GCX_Date
#define QV_DBXML_GENRE_GCX_DateSts ::qv::GCX_DateSts
#define QV_DBXML_GENRE_GCX_Reel ::qv::GCX_Reel
#define QV_DBXML_GENRE_GCX_Cardinal ::qv::GCX_Cardinal
#define QV_DBXML_GENRE_GCX_Entier ::qv::GCX_Entier
#define QV_DBXML_GENRE_GCX_Booleen ::qv::GCX_Booleen
#define QV_DBXML_GENRE_GCX_Reference ::qv::GCX_Reference
#define QV_DBXML_GENRE_GCX_ReferenceCle ::qv::GCX_ReferenceCle
#define QV_DBXML_GENRE_GCX_ReferenceCreee ::qv::GCX_ReferenceCreee
#define QV_DBXML_GENRE_GCX_ReferenceCreeeTronquee ::qv::GCX_ReferenceCreeeTronquee
#define QV_DBXML_GENRE_GCX_LienReference ::qv::GCX_Lien
#define QV_DBXML_GENRE_GCX_LienCardinal ::qv::GCX_Lien
#define QV_DBXML_GENRE_GCX_LienBooleen ::qv::GCX_Lien
#define QV_DBXML_GENRE_GCX_LienTexte ::qv::GCX_Lien

#define QV_DBXML_CIBLE_GCX_Texte(C) nullptr
#define QV_DBXML_CIBLE_GCX_TexteTronque(C) nullptr
#define QV_DBXML_CIBLE_GCX_Date(C) nullptr
#define QV_DBXML_CIBLE_GCX_DateSts(C) nullptr
#define QV_DBXML_CIBLE_GCX_Reel(C) nullptr
#define QV_DBXML_CIBLE_GCX_Cardinal(C) nullptr
#define QV_DBXML_CIBLE_GCX_Entier(C) nullptr
#define QV_DBXML_CIBLE_GCX_Booleen(C) nullptr
#define QV_DBXML_CIBLE_GCX_Reference(C) &::qv::ClasseArticleDbXMLDe<C>
#define QV_DBXML_CIBLE_GCX_ReferenceCle(C) &::qv::ClasseArticleDbXMLDe<C>
#define QV_DBXML_CIBLE_GCX_ReferenceCreee(C) &::qv::ClasseArticleDbXMLDe<C>
#define QV_DBXML_CIBLE_GCX_ReferenceCreeeTronquee(C) &::qv::ClasseArticleDbXMLDe<C>
#define QV_DBXML_CIBLE_GCX_LienReference(C) &::qv::ClasseArticleDbXMLDe<C>
#define QV_DBXML_CIBLE_GCX_LienCardinal(C) nullptr
#define QV_DBXML_CIBLE_GCX_LienBooleen(C) nullptr
#define QV_DBXML_CIBLE_GCX_LienTexte(C) nullptr

// The kernel's property of a row (the type expanded before the kernel's macro names it).
#define QV_DBXML_PROPRIETE_2_(ANumero, AType, APropriete)                       \
  QV_CHAMP_PUBLIE_(ANumero, AType, APropriete, true, true, RSR_ValeurParDefaut)
#define QV_DBXML_PROPRIETE_(ANumero, APropriete, AGenre, ACible, ATag)           \
  QV_DBXML_PROPRIETE_2_(ANumero, QV_DBXML_TYPE_GCX_##AGenre(ACible), APropriete)
// The model's row.
#define QV_DBXML_RANGEE_(ANumero, APropriete, AGenre, ACible, ATag)                                            \
  LModele.Champs.push_back({ANumero, ATag, QV_DBXML_GENRE_GCX_##AGenre, QV_DBXML_CIBLE_GCX_##AGenre(ACible)});

// A getter per row, Get<property>, in the class's body: QV_CHAMPS_<class>(QV_DBXML_ACCES_).
#define QV_DBXML_ACCES_(ANumero, APropriete, AGenre, ACible, ATag) QV_DBXML_ACCES_GCX_##AGenre(ANumero, APropriete)
#define QV_DBXML_ACCES_CHAINE_(N, P)                   \
  ::qv::String Get##P() const { return GetChaine(N); }
#define QV_DBXML_ACCES_DATE_(N, P)                      \
  ::qv::TDateTime Get##P() const { return GetDate(N); }
#define QV_DBXML_ACCES_REFERENCE_(N, P)                                        \
  ::qv::TRef<::qv::TArticle> Get##P() const { return GetArticleReference(N); }
#define QV_DBXML_ACCES_CARDINAL_(N, P)                     \
  ::qv::Cardinal Get##P() const { return GetCardinal(N); }
#define QV_DBXML_ACCES_BOOLEEN_(N, P)                    \
  ::qv::Boolean Get##P() const { return GetBooleen(N); }
#define QV_DBXML_ACCES_GCX_Texte(N, P) QV_DBXML_ACCES_CHAINE_(N, P)
#define QV_DBXML_ACCES_GCX_TexteTronque(N, P) QV_DBXML_ACCES_CHAINE_(N, P)
#define QV_DBXML_ACCES_GCX_LienTexte(N, P) QV_DBXML_ACCES_CHAINE_(N, P)
#define QV_DBXML_ACCES_GCX_Date(N, P) QV_DBXML_ACCES_DATE_(N, P)
#define QV_DBXML_ACCES_GCX_DateSts(N, P) QV_DBXML_ACCES_DATE_(N, P)
#define QV_DBXML_ACCES_GCX_Reel(N, P)                \
  ::qv::Double Get##P() const { return GetReel(N); }
#define QV_DBXML_ACCES_GCX_Cardinal(N, P) QV_DBXML_ACCES_CARDINAL_(N, P)
#define QV_DBXML_ACCES_GCX_LienCardinal(N, P) QV_DBXML_ACCES_CARDINAL_(N, P)
#define QV_DBXML_ACCES_GCX_Entier(N, P)                  \
  ::qv::Integer Get##P() const { return GetInteger(N); }
#define QV_DBXML_ACCES_GCX_Booleen(N, P) QV_DBXML_ACCES_BOOLEEN_(N, P)
#define QV_DBXML_ACCES_GCX_LienBooleen(N, P) QV_DBXML_ACCES_BOOLEEN_(N, P)
#define QV_DBXML_ACCES_GCX_Reference(N, P) QV_DBXML_ACCES_REFERENCE_(N, P)
#define QV_DBXML_ACCES_GCX_ReferenceCle(N, P) QV_DBXML_ACCES_REFERENCE_(N, P)
#define QV_DBXML_ACCES_GCX_ReferenceCreee(N, P) QV_DBXML_ACCES_REFERENCE_(N, P)
#define QV_DBXML_ACCES_GCX_ReferenceCreeeTronquee(N, P) QV_DBXML_ACCES_REFERENCE_(N, P)
#define QV_DBXML_ACCES_GCX_LienReference(N, P) QV_DBXML_ACCES_REFERENCE_(N, P)

// In the class's body.
#define QV_ARTICLE_DBXML(TNom, TParent)                                                  \
  QV_CLASSE(TNom)                                                                        \
 public:                                                                                 \
  using TParentArticle = TParent;                                                        \
  static void ChampsAjoutes(::qv::TListeChampsPublies& AChamps);                         \
  static const ::qv::TModeleArticleDbXML& Modele();                                      \
  static void DeclarerIndex(::qv::TTable* ATable) {                                      \
    ::qv::TOperationsModeleDbXML::DeclarerIndex(Modele(), ATable);                       \
  }                                                                                      \
  static void DeclarerNoeuds(::qv::TDbXMLReader& AReader) {                              \
    ::qv::TOperationsModeleDbXML::DeclarerNoeuds(Modele(), AReader);                     \
  }                                                                                      \
  static void DeclarerChamps(::qv::TDbXMLReader& AReader) {                              \
    ::qv::TOperationsModeleDbXML::DeclarerChamps(Modele(), AReader);                     \
  }                                                                                      \
  void Convertir(::qv::Integer AIndice, const ::qv::String& AValeur,                     \
                 ::qv::TRef<::qv::IErreurStatut>& AErreur) override {                    \
    ::qv::TOperationsModeleDbXML::Convertir(Modele(), *this, AIndice, AValeur, AErreur); \
  }                                                                                      \
  ::qv::String GetClePrimaire() override {                                               \
    return ::qv::TOperationsModeleDbXML::GetClePrimaire(Modele(), *this);                \
  }                                                                                      \
  void SetClePrimaire(const ::qv::String& AValeur, ::qv::Integer& AIndex) override {     \
    ::qv::TOperationsModeleDbXML::SetClePrimaire(Modele(), *this, AValeur, AIndex);      \
  }

// In the class's source: the class, its property list and its model (the rows added to the
// designated fields given).
#define QV_DEFINIR_ARTICLE_DBXML(TNom, TParent, ...)             \
  QV_DEFINIR_CLASSE(TNom, TParent)                               \
  void TNom::ChampsAjoutes(::qv::TListeChampsPublies& AChamps) { \
    QV_CHAMPS_##TNom(QV_DBXML_PROPRIETE_)                        \
  }                                                              \
  const ::qv::TModeleArticleDbXML& TNom::Modele() {              \
    static const ::qv::TModeleArticleDbXML LModeleFait = [] {    \
      ::qv::TModeleArticleDbXML LModele __VA_ARGS__;             \
      QV_CHAMPS_##TNom(QV_DBXML_RANGEE_)                         \
      return LModele;                                            \
    }();                                                         \
    return LModeleFait;                                          \
  }

}  // namespace qv
