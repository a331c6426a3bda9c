// A DozeZod sign-on request as the server carries it: the data of the request (the connection
// the address goes to and the user's DozeZod account name), the request object that holds its
// result, and the order that delivers the result to the asking client program.
//
// TCommandeEnvoiUrlConnexionDozeZod, request form after the order's own part: Url, Erreur
// (strings); no reply fields. The receiving program gives them to its own extension registered
// under IReceptionUrlConnexionDozeZod; a program without one (the server) ignores the order.
#pragma once

#include <memory>

#include "core/objets/InfoType.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/ordres/CommandeReseau.h"

namespace qv {

// The kinds of address: mail, file storage, office workspace.
QV_ENUMERATION(TypeUrlLive, UL_Outlook, UL_SkyDrive, UL_OfficeLive)

// A request: the connection the address goes to and the user's DozeZod account name.
class TDataDemandeUrlConnexionClientLourd {
 public:
  TDataDemandeUrlConnexionClientLourd(Integer AIdentConnexion, String AWindowsLiveID)
      : FIdentConnexion(AIdentConnexion), FWindowsLiveID(std::move(AWindowsLiveID)) {}
  Integer FIdentConnexion;
  String FWindowsLiveID;
};

// A request and its result: the address obtained, or the error's text.
struct IInfosDemandeUrlConnexion : virtual IInterface {
  static constexpr TGUID IID = GUID("{9AA854A9-235F-4795-A39A-4EB4AC0296FC}");
  virtual String GetUrl() = 0;
  virtual void SetUrl(const String& AUrl) = 0;
  virtual String GetErreur() = 0;
  virtual void SetErreur(const String& AErreur) = 0;
  virtual TDataDemandeUrlConnexionClientLourd* GetDonnees() = 0;
};

// Freed at its last release, with the data when it owns them.
class TInfosDemandeUrlConnexion : public TObjetInterfacable, public virtual IInfosDemandeUrlConnexion {
  QV_INTERFACES(TObjetInterfacable, IInfosDemandeUrlConnexion)
 public:
  TInfosDemandeUrlConnexion(TDataDemandeUrlConnexionClientLourd* ADonnees, bool ALibererDonnees)
      : TObjetInterfacable(true), FDonnees(ADonnees), FLibererDonnees(ALibererDonnees) {}
  ~TInfosDemandeUrlConnexion() override {
    if (FLibererDonnees) delete FDonnees;
  }
  TInfosDemandeUrlConnexion(const TInfosDemandeUrlConnexion&) = delete;
  TInfosDemandeUrlConnexion& operator=(const TInfosDemandeUrlConnexion&) = delete;

  String GetUrl() override { return FUrl; }
  void SetUrl(const String& AUrl) override { FUrl = AUrl; }
  String GetErreur() override { return FErreur; }
  void SetErreur(const String& AErreur) override { FErreur = AErreur; }
  TDataDemandeUrlConnexionClientLourd* GetDonnees() override { return FDonnees; }

 private:
  TDataDemandeUrlConnexionClientLourd* FDonnees;
  bool FLibererDonnees;
  String FUrl;
  String FErreur;
};

// What a client program does with a sign-on address it receives.
struct IReceptionUrlConnexionDozeZod : virtual IInterface {
  static constexpr TGUID IID = GUID("{963CB3C0-1719-4FF4-A9DD-EDF78378F0CA}");
  virtual void RecevoirUrlConnexion(const String& AUrl, const String& AErreur) = 0;
};

#define QV_PROPRIETES_TCommandeEnvoiUrlConnexionDozeZod(P)

class TCommandeEnvoiUrlConnexionDozeZod : public TCommandeReseau {
  QV_SERIALIZABLE(TCommandeEnvoiUrlConnexionDozeZod, TCommandeReseau)
 public:
  explicit TCommandeEnvoiUrlConnexionDozeZod(bool ALiberationAutomatique) : TCommandeReseau(ALiberationAutomatique) {}
  TCommandeEnvoiUrlConnexionDozeZod(const TRef<IInterlocuteur>& AInterlocuteur, String AUrl, String AErreur)
      : TCommandeReseau(AInterlocuteur), FUrl(std::move(AUrl)), FErreur(std::move(AErreur)) {}
  const String& Url() const { return FUrl; }
  const String& Erreur() const { return FErreur; }

  void SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 protected:
  void Traiter(TRef<IResultat>& AResultat) override;

 private:
  String FUrl;
  String FErreur;
};

}  // namespace qv
