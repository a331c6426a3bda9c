// The former teachers' service: a former teacher created from his names and civility, or deleted
// with what still names him (the results he gave go to the administration, his evaluation
// history is deleted); the history lines that name him keep him from being deleted.
#pragma once

#include "school/services/people/I_ServiceProfesseurHistorique.h"
#include "school/tables/people/TableDor_ProfesseurHistorique.h"
#include "services/ServicesBase.h"

namespace qv {

// The records that name a former teacher, each read from its table (a list not read here gives
// nothing).
enum class TypeListeProfesseurHistorique : Byte { ResultatsCompetence, ResultatsSousItem, EvaluationsHistorique };

class TServiceProfesseurHistorique : public TServicesBaseTransactionnel, public virtual IServiceProfesseurHistorique {
  QV_CLASSE(TServiceProfesseurHistorique)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceProfesseurHistorique)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceProfesseurHistorique(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // No transaction or check of its own: the table checks the civility and refuses names taken.
  void Creer(const String& ANom, const String& APrenom, Cardinal ANumeroCivilite, Cardinal& ANumeroCree) override;
  void Supprimer(Cardinal ANumeroProfesseurHistorique) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauProfesseursHistoriques,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  // The numbers of the list AListe for the former teacher.
  virtual TCardinalDynArray Liste(TypeListeProfesseurHistorique AListe, Cardinal ANumero);

 private:
  TXiProfesseurHistorique* FTable;
};

}  // namespace qv
