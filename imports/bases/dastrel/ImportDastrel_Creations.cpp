// The rules of the tables the merge may add to: an article without served counterpart is
// created through its table's service, and the pair is recorded with the number made (0 when the
// service refused it, so that later references to it translate to 0).
#include "imports/bases/dastrel/ImportDastrelTable.h"
#include "school/services/lists/ServiceNiveau.interface.h"
#include "school/services/teaching/ServiceMEF.interface.h"
#include "school/services/teaching/ServiceRelationClasseMEF.interface.h"
#include "school/services/teaching/ServiceSurMatiere.interface.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_RelationClasseMEF.h"
#include "school/tables/teaching/TableDor_SurMatiere.h"

namespace qv {

namespace {

template <class TRecord>
const TRecord& Enr(const void* ARecord) {
  return *static_cast<const TRecord*>(ARecord);
}

TRegleImportDastrel RegleCreation(const TClasse& ATable, std::vector<String> AChampsCle, std::vector<TReferenceImportDastrel> AReferences,
                                  std::function<Cardinal(TImportDastrelTable&, const void*)> ACreer) {
  TRegleImportDastrel R;
  R.FTable = &ATable;
  R.FChampsCle = std::move(AChampsCle);
  R.FReferences = std::move(AReferences);
  R.FCreer = std::move(ACreer);
  R.FPaire = pidToujours;
  R.FEResultatPasse = false;
  return R;
}

}  // namespace

std::vector<TRegleImportDastrel> ReglesImportDastrelCreations() {
  std::vector<TRegleImportDastrel> R;
  R.push_back(RegleCreation(TXiMEF::Classe(), {u"Code", u"Code2"}, {}, [](TImportDastrelTable& I, const void* A) {
    const TypeMEF& M = Enr<TypeMEF>(A);
    Cardinal N = 0;
    GetServiceMEF(I.GetListeProxies())->Creer(M.Code, M.Code2, M.Libelle, M.LibelleLong, false, N);
    return N;
  }));
  R.push_back(RegleCreation(TXiNiveau::Classe(), {u"Libelle"}, {}, [](TImportDastrelTable& I, const void* A) {
    Cardinal N = 0;
    GetServiceNiveau(I.GetListeProxies())->Creer(Enr<TypeNiveau>(A).Libelle, N);
    return N;
  }));
  R.push_back(RegleCreation(TXiRelationClasseMEF::Classe(), {u"NumeroClasse", u"NumeroMEF"},
                            {{u"NumeroClasse", &TXiClasse::Classe()}, {u"NumeroMEF", &TXiMEF::Classe()}},
                            [](TImportDastrelTable& I, const void* A) {
                              const TypeRelationClasseMEF& L = Enr<TypeRelationClasseMEF>(A);
                              Cardinal N = 0;
                              GetServiceRelationClasseMEF(I.GetListeProxies())->Creer(L.NumeroClasse, L.NumeroMEF, N);
                              return N;
                            }));
  R.push_back(RegleCreation(TXiSurMatiere::Classe(), {u"Libelle"}, {}, [](TImportDastrelTable& I, const void* A) {
    Cardinal N = 0;
    GetServiceSurMatiere(I.GetListeProxies())->Creer(Enr<TypeSurMatiere>(A).Libelle, N);
    return N;
  }));
  return R;
}

}  // namespace qv
