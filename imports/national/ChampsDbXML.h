// The element classes of an XML import declared from one list of field rows: each row gives the
// field's number, its C++ type and property name, how its text converts, its tag, whether it is
// the key, part of the key or created when missing, and the name of the index on it. From that
// one list come the kernel's published fields, DeclarerChamps, Convertir, the key as text and
// the index declarations:
//
//   #define QV_CHAMPS_DBXML_TArticlePays(C)  (one row a line, each line but the last continued)
//     C(1, String, CodePays, cdxTexte, u"CODE_PAYS", KDbXMLCle, u"PaysParCode")
//     C(2, String, LibelleCourt, cdxTexte, u"LIBELLE_COURT", 0, u"")
//   class TArticlePays : public TArticleDbXML {
//     QV_ARTICLE_DBXML(TArticlePays, TArticleDbXML)
//     static void DeclarerNoeuds(TDbXMLReader& AReader);   // by hand
//   };
//   QV_DEFINIR_CLASSE(TArticlePays, TArticleDbXML)
//
// Conversions: cdxTexte the text as it is; cdxDate ConvertirEnDate; cdxDateXML
// ConvertirEnDateXML; cdxReel ConvertirEnReel; cdxEntier ConvertirEnEntier; cdxBooleen
// ConvertirEnBooleen; cdxReference the article of the referenced class whose key is the text
// (GetArticle: an unknown code is a warning 136, an error 132 with KDbXMLPartieCle; created with
// KDbXMLCreee), the reference staying empty when none is found. A field number without row is
// the error 68 "<class>.Convertir : Champ inconnu !". Each named index is on its one field,
// (field, 0, 0), without rule, after the common index; its number is shared by index name.
//
// A class whose conversion is written by hand declares its fields with QV_ARTICLE and calls the
// operations of TChampsDbXML itself.
#pragma once

#include <vector>

#include "imports/national/ConversionBaseDbXML.h"
#include "imports/national/DbXMLReader.h"

namespace qv {

enum TypeConversionDbXML : Byte { cdxTexte, cdxDate, cdxDateXML, cdxReel, cdxEntier, cdxBooleen, cdxReference };

// Options of a row.
inline constexpr Byte KDbXMLCle = 1;        // the article's key (GetClePrimaire, SetClePrimaire)
inline constexpr Byte KDbXMLPartieCle = 2;  // a reference whose unknown code is an error (132)
inline constexpr Byte KDbXMLCreee = 4;      // a reference created when its code is unknown

struct TLigneChampDbXML {
  Integer FNumero;
  const char16_t* FPropriete;
  TypeConversionDbXML FConversion;
  const char16_t* FBalise;  // "" for a field set by a link
  Byte FOptions;
  const char16_t* FIndex;  // "" for none
  TypeClasseArticle FCible;  // a reference's article class
};
using TLignesChampsDbXML = std::vector<TLigneChampDbXML>;

QV_RESOURCESTRING(SChampInconnuDbXML, u"%s.Convertir : Champ inconnu !")

class TChampsDbXML : public TClasseNonInstanciable {
 public:
  // Dimensioned to the highest field number plus one; one tag per row that has one.
  static void DeclarerChamps(TDbXMLReader& AReader, const TLignesChampsDbXML& ALignes);
  // The common index, then one per row naming an index.
  static void DeclarerIndex(TTable* ATable, const TLignesChampsDbXML& ALignes);
  // The row of that field number; nil when none.
  static const TLigneChampDbXML* Ligne(const TLignesChampsDbXML& ALignes, Integer AIndice);
  static const TLigneChampDbXML* LigneCle(const TLignesChampsDbXML& ALignes);
  // Sets the field from the text by its row's conversion; 68 "<class>.Convertir : Champ
  // inconnu !" without row; a reference's GetArticle status otherwise.
  static void Convertir(TArticleDbXML& AArticle, const TLignesChampsDbXML& ALignes, Integer AIndice,
                        const String& AValeur, TRef<IErreurStatut>& AErreur);
  // The key field as text (empty without key row); a reference key is its article's key.
  static String GetClePrimaire(TArticleDbXML& AArticle, const TLignesChampsDbXML& ALignes);
  // The key field set from the text (a plain conversion: a reference key is searched without
  // error), AIndex the number of its index (2147483647 without one).
  static void SetClePrimaire(TArticleDbXML& AArticle, const TLignesChampsDbXML& ALignes, const String& AValeur,
                             Integer& AIndex);
  // The error 68 of an unknown field number of AArticle's class.
  static TRef<IErreurStatut> ErreurChampInconnu(TArticleDbXML& AArticle);
};

#define QV_CHAMP_PUBLIE_DBXML_(ANumero, TypeChamp, Nom, AConversion, ABalise, AOptions, AIndex) \
  QV_CHAMP_PUBLIE_(ANumero, TypeChamp, Nom, true, true, ::qv::RSR_ValeurParDefaut)
#define QV_LIGNE_DBXML_(ANumero, TypeChamp, Nom, AConversion, ABalise, AOptions, AIndex)                       \
  LLignes.push_back(::qv::TLigneChampDbXML{ANumero, u"" #Nom, ::qv::AConversion, ABalise, AOptions, AIndex, \
                                           ::qv::detail::TCibleReference<TypeChamp>::Cible()});

// The class's published fields, rows and the operations that come from them.
#define QV_ARTICLE_DBXML(TNom, TParent)                                                                         \
  QV_CLASSE(TNom)                                                                                               \
 public:                                                                                                        \
  using TParentArticle = TParent;                                                                               \
  static void ChampsAjoutes(::qv::TListeChampsPublies& AChamps) {                                               \
    (void)AChamps;                                                                                              \
    QV_CHAMPS_DBXML_##TNom(QV_CHAMP_PUBLIE_DBXML_)                                                              \
  }                                                                                                             \
  static const ::qv::TLignesChampsDbXML& LignesDbXML() {                                                        \
    static const ::qv::TLignesChampsDbXML LLignesClasse = [] {                                                  \
      ::qv::TLignesChampsDbXML LLignes;                                                                         \
      QV_CHAMPS_DBXML_##TNom(QV_LIGNE_DBXML_) return LLignes;                                                   \
    }();                                                                                                        \
    return LLignesClasse;                                                                                       \
  }                                                                                                             \
  static void DeclarerChamps(::qv::TDbXMLReader& AReader) { ::qv::TChampsDbXML::DeclarerChamps(AReader, LignesDbXML()); } \
  static void DeclarerIndex(::qv::TTable* ATable) { ::qv::TChampsDbXML::DeclarerIndex(ATable, LignesDbXML()); } \
  void Convertir(::qv::Integer AIndice, const ::qv::String& AValeur, ::qv::TRef<::qv::IErreurStatut>& AErreur)  \
      override {                                                                                                \
    ::qv::TChampsDbXML::Convertir(*this, LignesDbXML(), AIndice, AValeur, AErreur);                             \
  }                                                                                                             \
  ::qv::String GetClePrimaire() override { return ::qv::TChampsDbXML::GetClePrimaire(*this, LignesDbXML()); }   \
  void SetClePrimaire(const ::qv::String& AValeur, ::qv::Integer& AIndex) override {                           \
    ::qv::TChampsDbXML::SetClePrimaire(*this, LignesDbXML(), AValeur, AIndex);                                  \
  }

}  // namespace qv
