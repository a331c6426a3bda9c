// Stand-ins of the services of the base lists that are not built yet, on the recording stand-ins'
// base (school/services/people/ServicesPersonnesProvisoires.h). Each is registered under its real
// interface's GUID and declares only the operations this program calls, so that the list holds
// every service it must.
//
// The external-files stand-in, whose operations are not at the real interface's positions, is
// registered for the server's own code only; it records its calls. Its file operations work on
// the external files' table and on the files below their genre's root: a relative name that
// would leave the root is refused, a file is stored only once the antivirus check accepted it,
// the files are written whole or not at all. A file removed or renamed stays so when the call's
// transaction is rolled back afterwards (the obsolete files' clean-up removes one left without
// its record).
#pragma once

#include "app/ServiceFichierExterneVlt.h"
#include "core/ordres/InterfaceService.h"
#include "school/tables/core/TableCP_FichierExterne.h"
#include "school/services/communication/I_ServiceFichierExterneProvisoire.h"
#include "school/services/people/ServicesPersonnesProvisoires.h"

namespace qv {

class TBaseXiVlt;
class TNetBase;


// What the server's stand-ins keep besides the school base: the stored base they serve.
class TServiceServeurProvisoire : public TServiceEnregistreur {
  QV_CLASSE(TServiceServeurProvisoire)
 public:
  TServiceServeurProvisoire(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiVlt* ABaseXi);
  TNetBase* NetBase() const { return FNetBase; }

 private:
  TNetBase* FNetBase;
};

class TServiceFichierExterneProvisoire : public TServiceServeurProvisoire, public virtual IServiceFichierExterne {
  QV_CLASSE(TServiceFichierExterneProvisoire)
  QV_INTERFACES(TServiceServeurProvisoire, IServiceFichierExterne)
 public:
  TServiceFichierExterneProvisoire(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                   TBaseXiVlt* ABaseXi);
  void SupprimerFichiersObsoletes() override { Enregistrer(u"SupprimerFichiersObsoletes", {}); }
  void RollBack() override { Enregistrer(u"RollBack", {}); }
  void SupprimerRollBackInformations() override { Enregistrer(u"SupprimerRollBackInformations", {}); }
  void CreerFichier(const String& ANomFichierRelatif, Cardinal AGenre, TFluxSerialisable* AStream,
                    Cardinal& ANumeroCree) override;
  void ModifierNomFichier(Cardinal ANumeroFichierExterne, const String& ANomFichierRelatif) override;
  void ModifierFichier(Cardinal ANumeroFichierExterne, TFluxSerialisable* AStream,
                       Boolean AFichierPhysiqueSeulement) override;
  void SupprimerFichier(Cardinal ANumeroFichierExterne, Boolean AAccepteFichierPhysiqueAbsent) override;
  void SupprimerArticle(Cardinal ANumeroFichierExterne) override;

  // The largest file stored (a larger one is refused before anything is written).
  static constexpr Int64 CTailleMaximale = Int64(256) * 1024 * 1024;

 private:
  // The full name of ANomFichierRelatif below the genre's root; refused when it would leave it.
  String CheminDansRacine(Cardinal AGenre, const String& ANomFichierRelatif) const;
  // The content checked (size, antivirus) then written whole in place of the file; its record's
  // size and checksum into AFichier.
  void EcrireFichier(const String& AChemin, TFluxSerialisable* AStream, TypeFichierExterne& AFichier) const;
  TRef<TServiceFichierExterneVlt> FVerification;
};

}  // namespace qv
