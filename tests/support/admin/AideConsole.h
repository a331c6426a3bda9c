// Stand-ins of what the administration console reads from the extension dictionary: its settings
// (administrable, SOAP callers of 127.0.0.1 only) and the client/server security settings, which
// keep what they are given.
#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "http/I_GestionParametresServiceWebAdmin.h"
#include "net/I_AdminParametresSecuriteClientServeur.h"

namespace qv {

class TParametresConsoleEssai : public TObjetInterfacable, public virtual IGestionParametresServiceWebAdmin {
  QV_INTERFACES(TObjetInterfacable, IGestionParametresServiceWebAdmin)
 public:
  TParametresConsoleEssai() : TObjetInterfacable(false) {}
  String GetPortTCP() override { return {}; }
  void SetPortTCP(const String&) override {}
  bool GetAdministrable() override { return true; }
  void SetAdministrable(bool) override {}
  String GetPlagesAdressesSoap() override { return u"127.0.0.1"; }
  void SetPlagesAdressesSoap(const String&) override {}
};

class TSecuriteEssai : public TObjetInterfacable, public virtual IAdminParametresSecuriteClientServeur {
  QV_INTERFACES(TObjetInterfacable, IAdminParametresSecuriteClientServeur)
 public:
  TSecuriteEssai() : TObjetInterfacable(false) {}
  String GetParametres() override { return Parametres; }
  String GetEtatSurveillance() override { return u"IPPosteConnecte??"; }
  void SetParametres(const String& A) override { Parametres = A; }
  Boolean GetModePasDeBlacklistage() override { return PasDeBlacklistage; }
  void SetModePasDeBlacklistage(Boolean A) override { PasDeBlacklistage = A; }
  Boolean GetModeBlacklistageMachine() override { return false; }
  void SetModeBlacklistageMachine(Boolean) override {}
  String Parametres = u"<Securite/>";
  bool PasDeBlacklistage = false;
};

}  // namespace qv
