// Parameters: named, typed values that are written and read, copied, emptied, compared and
// traced; the members of parameter-array objects (core/serial/Serialisable.h).
//
// Complete form (Serialiser/Deserialiser, through IFSComplet), in this order:
//   marker      Boolean false (TObjetSerialisable::EcrireMarqueur); read and ignored
//   name        String
//   owns value  Boolean (FLiberer)
//   attribute   LongInt, 4 bytes
//   value       the value-method class's form (SerialiserValeur)
// With the binary formatter and UTF-8, a Boolean parameter named "Actif" is
//   00 | 05 00 00 00 41 63 74 69 66 | 00 | 00 00 00 00 | 01        (16 bytes)
// The elements form (IFSElements, TFSElements) is the value alone. Reading replaces the name,
// the owns-value flag and the attribute with those read.
//
// Each parameter class holds one value and delegates every value operation to its value-method
// class (core/serial/CustomMethodes.h). The class and its value type are linked through their
// meta-information: the class's meta-information carries IAvecMetaInfoTypeDonnee (the value
// type's), and the value type's carries IAvecClasseParametre (the first parameter class
// declared for it), so that a type name leads to the parameter class that can hold it.
#pragma once

#include <memory>
#include <vector>

#include "core/serial/FSElements.h"
#include "core/serial/ObjetSerialisable.h"
#include "core/serial/ProprietePubliee.h"

namespace qv {

class TCustomParametre;

struct ICustomParametre : virtual IInterface {
  static constexpr TGUID IID = GUID("{1E1B3732-7B06-4F59-AEFD-42FB1C176AE6}");
  virtual String GetNom() = 0;
  // The parameter object itself.
  virtual TCustomParametre* GetObjet() = 0;
};
using ICustomParametres = std::vector<TRef<ICustomParametre>>;

struct IInstanciateurParametre : virtual IInterface {
  static constexpr TGUID IID = GUID("{B69D7FFA-9184-4D80-A2AE-8C2B59264A76}");
  // A new self-destroying parameter of that name, its value empty.
  virtual TRef<ICustomParametre> InstancierParametre(const String& ANom) = 0;
};

// An extension of a parameter class's meta-information: its value type's.
struct IAvecMetaInfoTypeDonnee : virtual IInterface {
  static constexpr TGUID IID = GUID("{562E19EB-E9DE-4043-8C4C-C79148289B61}");
  virtual TRef<IMetaInfo> GetMetaInfoTypeDonnee() = 0;
  virtual void SetMetaInfoTypeDonnee(const TRef<IMetaInfo>& AMetaInfo) = 0;
};

// An extension of a value type's meta-information: the parameter class that holds it.
struct IAvecClasseParametre : virtual IInterface {
  static constexpr TGUID IID = GUID("{C4474EA3-44F0-4A50-B99A-5DFF3744F4F9}");
  virtual TRef<IMetaInfoClasse> GetMetaInfoClasseParametre() = 0;
  // Kept uncounted: the class's meta-information holds the link the other way.
  virtual void SetMetaInfoClasseParametre(IMetaInfoClasse* AMetaInfo) = 0;
  // No effect: the first parameter class declared for a value type stays its parameter class.
  virtual void ProposerClasseParametre(const TClasse* AClasse) = 0;
};

// Raises EInvalidCast: an object that is not of the class expected.
[[noreturn]] void LeverTranstypageIncorrect();

class TCustomParametre : public TObjetSerialisable,
                         public virtual ICustomParametre,
                         public virtual IFSElements,
                         public virtual ITracable {
  QV_CLASSE(TCustomParametre)
  QV_INTERFACES(TObjetSerialisable, ICustomParametre, IFSElements, ITracable)
 public:
  // The virtual constructor: no name, not owning its value, attribute 0, the value empty.
  explicit TCustomParametre(bool ALiberationAutomatique) : TObjetSerialisable(ALiberationAutomatique) {}
  TCustomParametre(bool ALiberationAutomatique, const String& ANom)
      : TObjetSerialisable(ALiberationAutomatique), FNom(ANom) {}

  // The complete form.
  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  // The value alone.
  void SerialiserElements(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override {
    SerialiserValeur(AFormatter, AFormat);
  }
  void DeserialiserElements(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override {
    DeserialiserValeur(AFormatter, AFormat);
  }
  virtual void SerialiserValeur(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) = 0;
  virtual void DeserialiserValeur(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) = 0;

  // Class operation: a TInstanciateurParametre of the class under IInstanciateur, another under
  // IInstanciateurParametre.
  static void DeclarerExtensions(IMetaInfoClasse* AMetaInfo);
  // The class operation DeclarerMetaInfoClasse of a parameter class (AClasse) holding values
  // whose meta-information ADeclarerTypeDonnee declares: links the two meta-information once.
  static TRef<IMetaInfoClasse> DeclarerMetaInfoClasseParametre(const TClasse& AClasse,
                                                               TRef<IMetaInfo> (*ADeclarerTypeDonnee)());

  // Copies the name and the owns-value flag (not the attribute); each typed class copies the
  // value. ASource must be of this parameter's class (EInvalidCast otherwise).
  virtual void Assigner(TCustomParametre* ASource);

  String GetNom() override { return FNom; }
  // Renames the parameter (a reader that learns the name apart from the value).
  void SetNom(const String& ANom) { FNom = ANom; }
  TCustomParametre* GetObjet() override { return this; }
  // Written and read with the parameter, copied and interpreted by nothing here.
  Integer GetAttribut() const { return FAttribut; }
  void SetAttribut(Integer AAttribut) { FAttribut = AAttribut; }

  // ITracable: the "classe" paragraph with TracerEnTete (the value's trace in the typed
  // classes) and TracerContenu (empty), when the parameter traces itself.
  Boolean GetAvecTrace() override;
  void SetAvecTrace(Boolean AAvecTrace) override;
  String TracerEnTete(TCustomTraceur* ATraceur) override;
  String TracerContenu(Boolean AComplet, TCustomTraceur* ATraceur) override;
  String Tracer(Boolean AComplet, TCustomTraceur* ATraceur) override;
  String VersChaine() override;

  // Owns-value flag: when true, emptying or replacing the value frees an object value. False
  // at construction; callers set it directly.
  Boolean FLiberer = false;

 protected:
  String FNom;
  Integer FAttribut = 0;

 private:
  friend class TInstanciateurParametre;
  std::unique_ptr<TCustomTracable> FTracable;  // created on first use
};

// A parameter holding a value of type T; the parameter classes of one C++ type (TDateTime and
// real, both double) share it, so that a value of that type can be read and set whichever
// class holds it.
template <class T>
class TParametreDe : public TCustomParametre {
 public:
  using TypeValeur = T;
  const T& GetValeur() const { return FValeur; }
  // Empties the value held (freeing an owned object), then stores AValeur.
  virtual void SetValeur(const T& AValeur) = 0;

 protected:
  using TCustomParametre::TCustomParametre;
  T FValeur{};
};

// The parameter class of value type T whose value methods are TM.
template <class T, class TM>
class TParametreType : public TParametreDe<T> {
 public:
  using TypeMethodes = TM;

  explicit TParametreType(bool ALiberationAutomatique) : TParametreDe<T>(ALiberationAutomatique) {}
  // Self-destroying, not owning its value.
  TParametreType(const String& ANom, const T& AValeur) : TParametreDe<T>(true, ANom) { this->FValeur = AValeur; }
  ~TParametreType() override { TM::Vider(this->FValeur, this->FLiberer); }

  void SetValeur(const T& AValeur) override {
    TM::Vider(this->FValeur, this->FLiberer);
    this->FValeur = AValeur;
  }
  void SerialiserValeur(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override {
    TM::Serialiser(this->FValeur, AFormatter, AFormat);
  }
  void DeserialiserValeur(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override {
    this->FValeur = TM::Deserialiser(AFormatter, AFormat);
  }
  void Assigner(TCustomParametre* ASource) override {
    TCustomParametre::Assigner(ASource);
    this->FValeur = dynamic_cast<TParametreType*>(ASource)->FValeur;
  }
  String TracerEnTete(TCustomTraceur* ATraceur) override {
    return this->GetAvecTrace() ? TM::Tracer(this->FValeur, false, ATraceur) : String();
  }
  static TRef<IMetaInfo> DeclarerMetaInfoTypeDonnee() { return TM::DeclarerMetaInfo(); }
};

// Declares a concrete parameter class of value type T and value methods TM, in its body: its
// class descriptor (QV_DEFINIR_CLASSE(TNom, TCustomParametre) in its source), its constructors,
// and its class operation DeclarerMetaInfoClasse.
#define QV_PARAMETRE(TNom, T, TM)                                                                 \
  QV_CLASSE(TNom)                                                                                 \
 public:                                                                                          \
  using TBaseParametre = ::qv::TParametreType<T, TM>;                                             \
  using TBaseParametre::TBaseParametre;                                                           \
  static ::qv::TRef<::qv::IMetaInfoClasse> DeclarerMetaInfoClasse() {                             \
    return ::qv::TCustomParametre::DeclarerMetaInfoClasseParametre(Classe(), &TBaseParametre::DeclarerMetaInfoTypeDonnee); \
  }

// The factory of one parameter class, attached to its meta-information.
class TInstanciateurParametre : public TCustomInstanciateur, public virtual IInstanciateurParametre {
  QV_INTERFACES(TCustomInstanciateur, IInstanciateurParametre)
 public:
  using TCustomInstanciateur::TCustomInstanciateur;
  // A parameter with an empty name (owned by the caller, as every object a factory makes).
  TObjetPossede Instancier() override;
  TRef<ICustomParametre> InstancierParametre(const String& ANom) override;
};

// The two extensions that tie a class of holders (parameters, arrays) to the meta-information of
// what it holds, each way: on the value type's side, the holder class (uncounted, the class's
// meta-information holds the link the other way); on the class's side, the value type, whose link
// back is cleared when the class's side goes, if it still points there. IAvecClasse and IAvecType
// are the interfaces of one family, which name their operations after it.
template <class IAvecClasse>
class TAvecClasseLiee : public TObjetInterfacable, public virtual IAvecClasse {
 public:
  explicit TAvecClasseLiee(IMetaInfoClasse* AMetaInfoClasse) : TObjetInterfacable(true), FMetaInfoClasse(AMetaInfoClasse) {}
  void OublierClasse(IMetaInfoClasse* AMetaInfoClasse) {
    if (FMetaInfoClasse == AMetaInfoClasse) FMetaInfoClasse = nullptr;
  }

 protected:
  IMetaInfoClasse* FMetaInfoClasse;
};

template <class IAvecType, class IAvecClasse>
class TAvecMetaInfoTypeLie : public TObjetInterfacable, public virtual IAvecType {
 public:
  // AMetaInfoClasse: the meta-information of the holder class that it extends.
  TAvecMetaInfoTypeLie(TRef<IMetaInfo> AMetaInfoType, IMetaInfoClasse* AMetaInfoClasse)
      : TObjetInterfacable(true), FMetaInfoType(std::move(AMetaInfoType)), FMetaInfoClasse(AMetaInfoClasse) {}
  ~TAvecMetaInfoTypeLie() override {
    if (!FMetaInfoType) return;
    if (TRef<IAvecClasse> Lien = Supports<IAvecClasse>(FMetaInfoType))
      if (auto* AvecClasse = dynamic_cast<TAvecClasseLiee<IAvecClasse>*>(Lien.get()))
        AvecClasse->OublierClasse(FMetaInfoClasse);
  }

  // Declares the class's meta-information with both links, once; a value type already tied to
  // another class is only told of this one (AProposer).
  template <class TAvecType, class TAvecClasse>
  static TRef<IMetaInfoClasse> Declarer(const TClasse& AClasse, TRef<IMetaInfo> (*ADeclarerType)(),
                                        void (IAvecClasse::*AProposer)(const TClasse*)) {
    TVerrouMetaInfo Verrou;
    TRef<IMetaInfoClasse> MetaInfo = ::qv::DeclarerMetaInfoClasse(AClasse);
    if (Supports<IAvecType>(MetaInfo)) return MetaInfo;
    TRef<IMetaInfo> Type = ADeclarerType();
    MetaInfo->AjouterExtension(IAvecType::IID, Construire<TAvecType>(Type, MetaInfo.get()));
    if (TRef<IAvecClasse> AvecClasse = Supports<IAvecClasse>(Type))
      (AvecClasse.get()->*AProposer)(&AClasse);
    else
      Type->AjouterExtension(IAvecClasse::IID, Construire<TAvecClasse>(MetaInfo.get()));
    return MetaInfo;
  }

 protected:
  TRef<IMetaInfo> FMetaInfoType;
  IMetaInfoClasse* FMetaInfoClasse;  // uncounted: its container
};

using TAvecMetaInfoTypeDonnee_ = TAvecMetaInfoTypeLie<IAvecMetaInfoTypeDonnee, IAvecClasseParametre>;
class TAvecMetaInfoTypeDonnee : public TAvecMetaInfoTypeDonnee_ {
  QV_INTERFACES(TAvecMetaInfoTypeDonnee_, IAvecMetaInfoTypeDonnee)
 public:
  using TAvecMetaInfoTypeDonnee_::TAvecMetaInfoTypeDonnee_;
  TRef<IMetaInfo> GetMetaInfoTypeDonnee() override { return FMetaInfoType; }
  void SetMetaInfoTypeDonnee(const TRef<IMetaInfo>& AMetaInfo) override { FMetaInfoType = AMetaInfo; }
};

class TAvecClasseParametre : public TAvecClasseLiee<IAvecClasseParametre> {
  QV_INTERFACES(TAvecClasseLiee<IAvecClasseParametre>, IAvecClasseParametre)
 public:
  using TAvecClasseLiee::TAvecClasseLiee;
  TRef<IMetaInfoClasse> GetMetaInfoClasseParametre() override { return TRef<IMetaInfoClasse>(FMetaInfoClasse); }
  void SetMetaInfoClasseParametre(IMetaInfoClasse* AMetaInfo) override { FMetaInfoClasse = AMetaInfo; }
  void ProposerClasseParametre(const TClasse* /*AClasse*/) override {}
  IMetaInfoClasse* MetaInfoClasseParametre() const { return FMetaInfoClasse; }
};

}  // namespace qv
