// The towns' service and, on the same object, the server's own count of a town's uses. A town
// needs a name to be created; its deletion first gives every address, in-memory address,
// student, staged student and teacher of the town no town, in one level undone whole when a step
// fails (a record still naming the town then makes the table refuse the deletion).
#pragma once

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/lists/ServiceVille.interface.h"
#include "school/services/people/ServiceIntegriteVille.interface.h"
#include "school/tables/lists/TableDor_Ville.h"

namespace qv {

class TServiceVille : public TServicesBaseTransactionnel,
                      public virtual IServiceVille,
                      public virtual IServiceIntegriteVille {
  QV_CLASSE(TServiceVille)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceVille, IServiceIntegriteVille)
 public:
  // Registers IServiceVille only when the list holds none under its GUID; the count always, as
  // a local proxy.
  TServiceVille(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // A town without a name is refused ("Modification impossible"), nothing created.
  void CreerSurModele(const TypeVille& AVille, Cardinal& ANumeroCree) override;
  void Creer(const String& ALibelle, Cardinal ANumeroDepartement, Cardinal& ANumeroCree) override;
  // Plain changes of one field; the name may become empty.
  void ModifierLibelle(Cardinal ANumeroVille, const String& ALibelle) override;
  void ModifierDepartement(Cardinal ANumeroVille, Cardinal ANumeroDepartement) override;
  void ModifierCodeCommuneInsee(Cardinal ANumeroVille, const String& ACodeCommuneInsee) override;
  void Supprimer(Cardinal ANumeroVille) override;

  // The town table's answer (every town may be deleted), with the counts; changes nothing.
  Boolean CompterUtilisationsVille(Cardinal ANumeroVille, Cardinal& ANbElevesNes, Cardinal& ANbElevesGEPNes,
                                   Cardinal& ANbCoordonneesMemoire, Cardinal& ANbElevesAdresse,
                                   Cardinal& ANbResponsablesAdresse, Cardinal& ANbProfesseursAdresse,
                                   Cardinal& ANbPersonnels, Cardinal& ANbInspecteurs,
                                   Cardinal& ANbEtablissements) override;

 private:
  TXiVille* FTable;
};

}  // namespace qv
