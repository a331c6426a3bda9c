// The availabilities: exactly 45 words stored as given (any other count refused "Modification
// impossible", nothing stored), the element declared with its kind on the wire, and a teacher's
// availability made or changed only by a connection that may act for him.
#include "school/services/life/ServiceDisponibiliteRencontre.h"

#include <algorithm>

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/IdentiteAppelant.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/life/TableDor_DisponibiliteRencontre.h"
#include "school/tables/life/TableDor_SessionRencontre.h"
#include "services/SerialisateursArticles.h"
#include "tables/BaseXi.h"

namespace qv {

namespace {

// The words given, when there are exactly as many as an availability holds; refused otherwise
// before anything is read or written.
TypeIndisponibiliteRencontre MotsVerifies(TXiClientServeur_* ATable, const TypeDynArrayIndisponibiliteRencontre& AMots) {
  if (AMots.size() != cNombreMotsIndisponibiliteRencontre) LeverModificationImpossible(ATable);
  TypeIndisponibiliteRencontre R{};
  std::copy(AMots.begin(), AMots.end(), R.begin());
  return R;
}

void VerifierAgitPourElement(TBaseXi* ABase, TypeGenreRencontre AGenre, Cardinal ANumeroElement) {
  if (AGenre == GR_Professeur) VerifierAgitPourProfesseur(ABase, ANumeroElement);
}

}  // namespace

TServiceDisponibiliteRencontre::TServiceDisponibiliteRencontre(TListeProxiesServicesInvocables* AListeProxies,
                                                               TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceDisponibiliteRencontre)) {
  auto* Proxy =
      dynamic_cast<TProxyGeneriqueServiceInvocable*>(AListeProxies->GetProxy(IServiceDisponibiliteRencontre::IID).get());
  if (!Proxy) return;
  const std::vector<TXiClientServeur_*>* Tables = ABase->AssocGenre().Tables(InfoType<TypeGenreRencontre>());
  DeclarerParametreNumeroEtGenreArticle(Proxy, u"Creer", u"ANumeroRencontre",
                                        Tables ? *Tables : std::vector<TXiClientServeur_*>{}, u"AGenreRencontre");
}

void TServiceDisponibiliteRencontre::Creer(Cardinal ANumeroSessionRencontre, TypeGenreRencontre AGenreRencontre,
                                           Cardinal ANumeroRencontre,
                                           const TypeDynArrayIndisponibiliteRencontre& AIndisponibilites,
                                           Cardinal& ANumeroCree) {
  VerifierAgitPourElement(BaseXi(), AGenreRencontre, ANumeroRencontre);
  const TypeIndisponibiliteRencontre Mots = MotsVerifies(FTable, AIndisponibilites);
  ANumeroCree = CreerArticleVide(FTable, [&](TypeDisponibiliteRencontre& D) {
    D.NumeroSessionRencontre = ANumeroSessionRencontre;
    D.GenreElement = AGenreRencontre;
    D.NumeroElement = ANumeroRencontre;
    D.Indisponibilites = Mots;
  });
}

void TServiceDisponibiliteRencontre::ModifierIndisponibilite(
    Cardinal ANumeroDisponibiliteRencontre, const TypeDynArrayIndisponibiliteRencontre& AIndisponibilites) {
  TypeDisponibiliteRencontre D;
  FTable->LireArticleExistant(ANumeroDisponibiliteRencontre, D);
  VerifierAgitPourElement(BaseXi(), D.GenreElement, D.NumeroElement);
  D.Indisponibilites = MotsVerifies(FTable, AIndisponibilites);
  FTable->Modifier(ANumeroDisponibiliteRencontre, D);
}

QV_SERVICE_LOCAL(TServiceDisponibiliteRencontre)

}  // namespace qv
