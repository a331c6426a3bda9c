// The fields of a staging table: one column per published property of the article class, each
// holding the values of every article in one typed array at the articles' internal positions
// (imports/national/kernel/GestionnaireIndicesExternes.h). A field is read and written by
// external index; an index that is not live reads as the empty value and ignores writes.
//
// TChampDe<TArray> is the field of one value type, over the typed array TArray; the field
// classes (TChampBooleen, TChampInteger, TChampInterface, TChampObject, TChampReference) derive
// from it. The field class of a value type is found by the type's name, case ignored, in the
// registry of field classes (DeclarerClasseChamp), which every article class fills for the
// types it uses before its table builds its fields.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/config/Xml.h"
#include "core/serial/ArrayOfObject.h"
#include "imports/national/kernel/Article.h"
#include "imports/national/kernel/ArraysNoyau.h"
#include "imports/national/kernel/GestionnaireIndicesExternes.h"

namespace qv {

class TCustomTable;
class TCustomChamp;

using TSurModificationChamp = std::function<void(TCustomChamp* AChamp)>;

class TCustomChamp {
 public:
  TCustomChamp(const String& ANom, TGestionnaireIndicesExternes* AGestionnaire, TCustomTable* ATable);
  virtual ~TCustomChamp() = default;
  TCustomChamp(const TCustomChamp&) = delete;
  TCustomChamp& operator=(const TCustomChamp&) = delete;

  const String& Nom() const { return FNom; }
  TCustomTable* Table() const { return FTable; }
  // The field's position in its table's list of fields.
  Integer Numero() const { return FNumero; }
  TCustomArray& Valeurs() const { return *FValeurs; }

  virtual Integer NombreValeurs() const = 0;
  virtual Boolean EstReference() const { return false; }
  // The values and options of a field of the same class.
  virtual void Assign(TCustomChamp* AChamp) { FValeurs->Assigner(AChamp->FValeurs.get()); }
  virtual Boolean EstValeurNulle(Integer AIndiceExterne) const = 0;
  // By internal position: the table keeps every field's positions in step.
  virtual void ViderValeur(Integer APosition) = 0;
  virtual void InsererValeur(Integer APosition) = 0;
  void SupprimerValeur(Integer APosition);
  // AChampSource's value at AIndiceSource against this field's at AIndice; the fields are of
  // the same class (else EInvalidCast).
  virtual TypeResultatComparaison Comparer(TCustomChamp* AChampSource, Integer AIndiceSource, Integer AIndice,
                                           Integer AMode, IInterface* AParam) = 0;
  virtual void CopierValeur(TCustomChamp* AChampSource, Integer AIndiceSource, Integer AIndice) = 0;
  virtual Boolean Indexer(Integer /*AIndiceExterne*/) { return true; }
  virtual void Desindexer(Integer /*AIndiceExterne*/, Boolean /*ASuppression*/) {}
  virtual TypeReferenceArticle GetReference(Integer /*AIndiceExterne*/) const { return ReferenceArticleNulle; }
  virtual void Vider() { FValeurs->Vider(); }
  virtual void Compacter() { FValeurs->Compacter(); }

  // A child element "champ" of AXMLNode with the attribute "nom", whatever the content asked.
  void SaveToXMLNode(TNoeudXml& AXMLNode, TypeGenreContenuExportXML AGenre, TNoeudXml& ANoeud);

  // The change event: raised by CopierValeur and SupprimerValeur, never by SetValeur; off for
  // the fields of a transient table.
  void SetSurModification(TSurModificationChamp AEvenement) { FSurModification = std::move(AEvenement); }

 protected:
  void Modifie() {
    if (FSurModification && !FSansEvenement) FSurModification(this);
  }
  // The internal position of a live index.
  Boolean Position(Integer AIndiceExterne, Integer& APosition) const {
    return FGestionnaireIndices->IndiceExterneEnIndiceInterne(AIndiceExterne, APosition);
  }

  String FNom;
  TCustomTable* FTable;
  Integer FNumero;
  std::unique_ptr<TCustomArray> FValeurs;
  TGestionnaireIndicesExternes* FGestionnaireIndices;  // the table's
  TSurModificationChamp FSurModification;
  Boolean FSansEvenement = false;
};

template <class TArray>
class TChampDe : public TCustomChamp {
 public:
  using T = typename TArray::TypeElement;
  using TM = typename TArray::TypeMethodes;

  TChampDe(const String& ANom, Boolean ALiberer, TGestionnaireIndicesExternes* AGestionnaire, TCustomTable* ATable)
      : TCustomChamp(ANom, AGestionnaire, ATable) {
    FValeurs = CreerPossede<TArray>(false, 0, 100);
    FValeurs->SetLibererElements(ALiberer);
  }

  TArray& Tableau() const { return static_cast<TArray&>(*FValeurs); }

  T GetValeur(Integer AIndiceExterne) const {
    Integer P = 0;
    return Position(AIndiceExterne, P) ? Tableau().GetElement(P) : T{};
  }
  // Raises no change event.
  void SetValeur(Integer AIndiceExterne, const T& AValeur) {
    Integer P = 0;
    if (Position(AIndiceExterne, P)) Tableau().SetElement(P, AValeur);
  }
  // The first article from AIndiceExterneDepart (included; 2147483647: from the first or the
  // last article) whose value equals AValeur, towards the end or the start, in the array's own
  // comparison. False with AIndiceExterne 2147483647 when none, or when the start is not live.
  Boolean Chercher(const T& AValeur, Integer& AIndiceExterne, Boolean AVersLaFin = true,
                   Integer AIndiceExterneDepart = KIndiceArticleNul) {
    AIndiceExterne = KIndiceArticleNul;
    Integer Depart = 0;
    if (AIndiceExterneDepart == KIndiceArticleNul)
      Depart = AVersLaFin ? 0 : Tableau().GetNombre() - 1;
    else if (!Position(AIndiceExterneDepart, Depart))
      return false;
    Integer Trouve = 0;
    if (!Tableau().Chercher(AValeur, Trouve, AVersLaFin, Depart)) return false;
    Integer Externe = 0;
    if (!FGestionnaireIndices->IndiceInterneEnIndiceExterne(Trouve, Externe)) return false;
    AIndiceExterne = Externe;
    return true;
  }

  Integer NombreValeurs() const override { return Tableau().GetNombre(); }
  Boolean EstValeurNulle(Integer AIndiceExterne) const override { return TM::EstValeurNulle(GetValeur(AIndiceExterne)); }
  void ViderValeur(Integer APosition) override { Tableau().SetElement(APosition, T{}); }
  // Refused, as every positional write, by an always-sorted array.
  void InsererValeur(Integer APosition) override { Tableau().Inserer(T{}, APosition); }
  TypeResultatComparaison Comparer(TCustomChamp* AChampSource, Integer AIndiceSource, Integer AIndice, Integer AMode,
                                   IInterface* AParam) override {
    return TM::Comparer(Source(AChampSource)->GetValeur(AIndiceSource), GetValeur(AIndice), AMode, AParam);
  }
  void CopierValeur(TCustomChamp* AChampSource, Integer AIndiceSource, Integer AIndice) override {
    SetValeur(AIndice, Source(AChampSource)->GetValeur(AIndiceSource));
    Modifie();
  }

 protected:
  static TChampDe* Source(TCustomChamp* AChamp) {
    auto* Source = dynamic_cast<TChampDe*>(AChamp);
    if (!Source) LeverTranstypageIncorrect();
    return Source;
  }
};

class TChampBooleen : public TChampDe<TArrayOfBooleen> {
 public:
  using TChampDe::TChampDe;
};
class TChampInteger : public TChampDe<TArrayOfInteger> {
 public:
  using TChampDe::TChampDe;
};
class TChampInterface : public TChampDe<TArrayOfInterface> {
 public:
  using TChampDe::TChampDe;
};
class TChampCardinal : public TChampDe<TArrayOfCardinal> {
 public:
  using TChampDe::TChampDe;
};
class TChampInt64 : public TChampDe<TArrayOfInt64> {
 public:
  using TChampDe::TChampDe;
};
// Reals, singles, dates and durations compare within the tolerance of their value methods and
// are null when NaN; strings compare without regard to case and are null when empty.
class TChampReal : public TChampDe<TArrayOfReal> {
 public:
  using TChampDe::TChampDe;
};
class TChampSingle : public TChampDe<TArrayOfSingle> {
 public:
  using TChampDe::TChampDe;
};
class TChampString : public TChampDe<TArrayOfString> {
 public:
  using TChampDe::TChampDe;
};
class TChampTDateTime : public TChampDe<TArrayOfDateTime> {
 public:
  using TChampDe::TChampDe;
};
class TChampDuree : public TChampDe<TArrayOfDuree> {
 public:
  using TChampDe::TChampDe;
};
// Objects held by address; freed with their cell when the field owns them.
class TChampObject : public TChampDe<TArrayOfObject> {
 public:
  using TChampDe::TChampDe;
};

// A reference to an article of a table of the target class (or of one of its descendants).
// Its settings come from the property's description: whether the null reference is allowed
// and what the referencing article becomes when the referenced one is deleted.
class TChampReference : public TChampDe<TArrayOfReferenceArticle> {
 public:
  TChampReference(const String& ANom, TGestionnaireIndicesExternes* AGestionnaire, TCustomTable* ATable,
                  TypeClasseArticle AClasseCible, Boolean AReferenceNulleAutorisee,
                  TypeRegleSuppressionReference ARegleSuppression)
      : TChampDe(ANom, false, AGestionnaire, ATable),
        FClasseCible(AClasseCible),
        FReferenceNulleAutorisee(AReferenceNulleAutorisee),
        FRegleSuppression(ARegleSuppression) {
    Declarer();
  }

  // Recorded under its target class in the referential from construction to destruction.
  ~TChampReference() override;

  Boolean EstReference() const override { return true; }
  TypeReferenceArticle GetReference(Integer AIndiceExterne) const override { return GetValeur(AIndiceExterne); }
  // The integrity rule: any reference when null is allowed; otherwise one with a table, and
  // under RSR_ValeurParDefaut one whose table has a default article to fall back to.
  Boolean ReferenceValide(const TypeReferenceArticle& AReference) const;
  // {AIndiceCible, ATableCible} at AIndice, null without table or index.
  void SetReference(Integer AIndiceCible, TCustomTable* ATableCible, Integer AIndice) {
    SetValeur(AIndice, ATableCible && AIndiceCible != KIndiceArticleNul ? TypeReferenceArticle{AIndiceCible, ATableCible}
                                                                        : ReferenceArticleNulle);
  }
  // Every value that names an article of ATable becomes null (the table is being freed).
  void AnnulerTable(const TCustomTable* ATable) {
    for (Integer P = 0; P < Tableau().GetNombre(); ++P)
      if (Tableau().GetElement(P).TableArticle == ATable) Tableau().SetElement(P, ReferenceArticleNulle);
  }
  // Every value equal to AReference becomes null; True when one did.
  Boolean AnnulerReferences(const TypeReferenceArticle& AReference) {
    Boolean Annule = false;
    for (Integer Indice : ArticlesReferencant(AReference)) {
      SetValeur(Indice, ReferenceArticleNulle);
      Annule = true;
    }
    return Annule;
  }
  TypeClasseArticle ClasseCible() const { return FClasseCible; }
  // The external indices of the articles whose value is AReference, in position order.
  std::vector<Integer> ArticlesReferencant(const TypeReferenceArticle& AReference) const {
    std::vector<Integer> Indices;
    for (Integer P = 0; P < Tableau().GetNombre(); ++P) {
      Integer Externe = 0;
      if (Tableau().GetElement(P) == AReference && FGestionnaireIndices->IndiceInterneEnIndiceExterne(P, Externe))
        Indices.push_back(Externe);
    }
    return Indices;
  }
  Boolean ReferenceNulleAutorisee() const { return FReferenceNulleAutorisee; }
  TypeRegleSuppressionReference RegleSuppression() const { return FRegleSuppression; }

 private:
  void Declarer();

  TypeClasseArticle FClasseCible;
  Boolean FReferenceNulleAutorisee;
  TypeRegleSuppressionReference FRegleSuppression;
};

// The factory of a field class, registered under its value type's name.
using TCreerChamp = std::function<std::unique_ptr<TCustomChamp>(
    const String& ANom, TCustomTable* ATable, Boolean ALiberer, TGestionnaireIndicesExternes* AGestionnaire)>;

// The process-wide registry of field classes by value type name (case ignored), filled under
// its lock; a type declared again keeps its first field class.
void DeclarerClasseChamp(const String& ANomType, TCreerChamp ACreer);
// The factory of the type's field class; an empty function when the type has none.
TCreerChamp ClasseChampDuType(const String& ANomType);

template <class TChamp>
void DeclarerClasseChamp(const String& ANomType) {
  DeclarerClasseChamp(ANomType, [](const String& ANom, TCustomTable* ATable, Boolean ALiberer,
                                   TGestionnaireIndicesExternes* AGestionnaire) -> std::unique_ptr<TCustomChamp> {
    return std::make_unique<TChamp>(ANom, ALiberer, AGestionnaire, ATable);
  });
}

}  // namespace qv
