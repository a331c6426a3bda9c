// The abstract formatter: the stream, the encoding of strings, whether failures raise, the
// context, and everything that does not depend on the byte layout: names of meta-information,
// objects, class references, values by type information. Concrete formatters give the layout
// of each simple value.
//
// A formatter is never self-destroying: its creator frees it.
#pragma once

#include <typeinfo>

#include "core/objets/ListeMetaInfo.h"
#include "core/serial/Serialisation.h"

namespace qv {

class TCustomFormatter : public TObjetInterfacable, public virtual IFormatter {
  QV_CLASSE(TCustomFormatter)
  QV_INTERFACES(TObjetInterfacable, IFormatter, IFormatterTypesSimples)
 public:
  // AEncodage nil means UTF-8. AFlux nil: a new in-memory stream that the formatter owns;
  // otherwise ALibererFlux tells whether the formatter frees the stream.
  TCustomFormatter(const TEncoding* AEncodage, bool AAvecExceptions, TStream* AFlux = nullptr,
                   bool ALibererFlux = false, IInterface* AConteneur = nullptr);
  ~TCustomFormatter() override;

  // The name of a meta-information as a string, "NIL" for none.
  virtual Integer EcrireMetaInfo(IMetaInfo* AMetaInfo);
  // Reads a name: "NIL" (exactly) gives nil; an unknown name raises whatever the raise flag.
  Integer LireMetaInfo(TRef<IMetaInfo>& AMetaInfo);
  // The meta-information of a name read (not "NIL"); an unknown name raises. Called under the
  // meta-information lock.
  virtual TRef<IMetaInfo> MetaInfoDeNom(const String& ANom);
  // Bytes put before each fixed-size value.
  virtual Integer TailleEnTete() { return 0; }

  TStream* GetFlux() override { return FFlux; }
  const TEncoding* GetEncodage() override { return FEncodage; }
  void SetEncodage(const TEncoding* AEncodage) override;
  bool GetAvecExceptions() override { return FAvecExceptions; }
  void SetAvecExceptions(bool AAvecExceptions) override { FAvecExceptions = AAvecExceptions; }
  TRef<IInterface> GetContexte() override { return FContexte; }
  void SetContexte(const TRef<IInterface>& AContexte) override { FContexte = AContexte; }

  Integer EcrireClasse(const TClasse* AClasse) override;
  Integer LireClasse(const TClasse*& AClasse) override;
  // Integers, floats, class references, Int64 and strings; any other kind raises.
  Integer Ecrire(const void* AValeur, const TInfoType* AInfo) override;
  Integer Lire(void* AValeur, const TInfoType* AInfo) override;
  // Byte by byte.
  Integer EcrireTampon(const void* ATampon, Integer ATaille) override;
  Integer LireTampon(void* ATampon, Integer ATaille) override;

  void EcrireInterface(IInterface* AObjet, const TCustomFormatSerialisation* AFormat) override;
  TRef<IInterface> LireInterface(const TCustomFormatSerialisation* AFormat) override;
  void EcrireObjet(IInterface* AObjet, const TCustomFormatSerialisation* AFormat) override;
  // Objects nested deeper than ProfondeurMaximaleObjets are refused with the read error: a
  // stream must not be able to exhaust the stack.
  TObjetPossede LireObjet(const TCustomFormatSerialisation* AFormat) override;
  // As LireObjet, reading into AReutilisable in place of a new object when it is the last object
  // this formatter made here and the name read still names its class through the same factory:
  // a stream of objects of one class (a base file's commands replayed one by one) builds one.
  // The caller passes back only an object whose reading sets again every state it reads.
  TObjetPossede RelireObjet(const TCustomFormatSerialisation* AFormat, TObjetPossede AReutilisable);
  static constexpr Integer ProfondeurMaximaleObjets = 256;

 protected:
  // When the next string is ANom (not empty) and this formatter can tell it from its bytes in
  // place, it is passed over and true given; otherwise false, nothing read.
  virtual bool PasserNomEgal(const String&) { return false; }
  // A short read or write: raises the stream's error, or gives -1.
  Integer EchecLecture();
  Integer EchecEcriture();
  [[noreturn]] void LeverTypeNonGere(const TInfoType* AInfo, bool AEcriture);

  TStream* FFlux;
  bool FLibererFlux;
  bool FAvecExceptions;
  const TEncoding* FEncodage;
  TRef<IInterface> FContexte;
  Integer FProfondeurObjets = 0;  // objects being read, one inside the other
  // The factory of the last object name read, for the registry's generation: a stream of
  // objects of one class (a base file's commands) looks their name up once.
  String FDernierNom;
  // The name being read, its buffer kept from one object to the next.
  String FNomLu;
  uint64_t FGenerationDernierNom = 0;
  TRef<IInstanciateur> FDernierInstanciateur;
  // The last object RelireObjet made through FDernierInstanciateur (cleared when it changes),
  // and its class.
  const IInterface* FObjetRelisible = nullptr;
  const std::type_info* FClasseRelisible = nullptr;

 private:
  // The name read resolved to its factory (FDernierInstanciateur), kept for the next name.
  void ResoudreNomLu();
  TObjetPossede DeserialiserLu(const TCustomFormatSerialisation* AFormat, TObjetPossede AObjet);
  // The same for RelireObjet: a failed read frees the object, which is then no longer held.
  TObjetPossede DeserialiserRelu(const TCustomFormatSerialisation* AFormat, TObjetPossede AObjet);
};

}  // namespace qv
