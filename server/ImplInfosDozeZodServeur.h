// The settings of the DozeZod online account service: the record, the interface every program
// holds them through, the server's object that keeps them in the application settings store and
// tells the client programs of each change, and the order that carries a change to them.
//
// The store's section, an element under ROOT:
//   <DOZEZOD VERSION="1">
//     <ACTIF>true|false</ACTIF>            true only for "true" in any case
//     <NOMDOMAINE>...</NOMDOMAINE>
//     <CODESITEID>...</CODESITEID>
//     <EMPREINTECERTIFICAT>...</EMPREINTECERTIFICAT>   SHA-1 thumbprint, hexadecimal
//   </DOZEZOD>
//
// TCommandeChangementsInfosDozeZod, request form after the order's own part: Actif (Boolean),
// NomDomaine, EmpreinteCertificat, CodeSiteID (strings).
#pragma once

#include "core/base/ResourceString.h"
#include "core/config/I_PersistanceParametresApplicatif.h"
#include "core/objets/Enregistrement.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/ordres/CommandeReseau.h"

namespace qv {

#define QV_CHAMPS_TypeInfosDozeZod(C) \
  C(Boolean, Actif)                   \
  C(String, CodeSiteID)               \
  C(String, EmpreinteCertificat)      \
  C(String, NomDomaine)
QV_ENREGISTREMENT(TypeInfosDozeZod)

struct IInfosDozeZod : virtual IInterface {
  static constexpr TGUID IID = GUID("{432E598E-CEBA-4CD5-9D44-16D71C4E81D8}");
  virtual void GetInfos(TypeInfosDozeZod& AInfos) = 0;
  virtual void SetInfos(const TypeInfosDozeZod& AInfos) = 0;
};

// The settings kept in memory.
class TInfosDozeZod : public TObjetInterfacable, public virtual IInfosDozeZod {
  QV_INTERFACES(TObjetInterfacable, IInfosDozeZod)
 public:
  explicit TInfosDozeZod(bool ALiberationAutomatique = true) : TObjetInterfacable(ALiberationAutomatique) {}
  void GetInfos(TypeInfosDozeZod& AInfos) override { AInfos = FInfos; }
  void SetInfos(const TypeInfosDozeZod& AInfos) override { FInfos = AInfos; }

 protected:
  TypeInfosDozeZod FInfos{};
};

// The server's settings: read from the store's "DOZEZOD" at creation (nothing when the store has
// no root); SetInfos rewrites that one section, saves the file, then sends the change to the
// logged-in client programs.
class TInfosDozeZodServeur : public TInfosDozeZod {
 public:
  explicit TInfosDozeZodServeur(TRef<IPersistanceParametresApplicatif> APersistance);
  void SetInfos(const TypeInfosDozeZod& AInfos) override;

 private:
  void Lire();
  void Ecrire();

  TRef<IPersistanceParametresApplicatif> FPersistance;
};

// The published settings, nil when none.
TRef<IInfosDozeZod> GetInfosDozeZod();
// Publishes the server's settings over the store (the server's start); removes them (its stop).
void PublierInfosDozeZodServeur(TRef<IPersistanceParametresApplicatif> APersistance);
void RetirerInfosDozeZodServeur();

QV_RESOURCESTRING(SChangementsInfosDozeZodRefuses, u"Les paramètres DozeZod ne se modifient pas depuis un client")

#define QV_PROPRIETES_TCommandeChangementsInfosDozeZod(P)

// Given to the receiving program's own settings. The server's settings change only through its
// administration: the order received by the server is refused.
class TCommandeChangementsInfosDozeZod : public TCommandeReseau {
  QV_SERIALIZABLE(TCommandeChangementsInfosDozeZod, TCommandeReseau)
 public:
  explicit TCommandeChangementsInfosDozeZod(bool ALiberationAutomatique) : TCommandeReseau(ALiberationAutomatique) {}
  TCommandeChangementsInfosDozeZod(const TRef<IInterlocuteur>& AInterlocuteur, const TypeInfosDozeZod& AInfos)
      : TCommandeReseau(AInterlocuteur), FInfos(AInfos) {}
  const TypeInfosDozeZod& Infos() const { return FInfos; }

  void SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 protected:
  void Traiter(TRef<IResultat>& AResultat) override;

 private:
  TypeInfosDozeZod FInfos{};
};

}  // namespace qv
