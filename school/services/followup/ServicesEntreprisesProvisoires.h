// The stand-ins of the companies' and internship tutors' services over their tables (their rows of
// the local service lists name them, server-only until the services are built): the civility
// and insurer deletions clear them from the companies and tutors that name them, a login
// record's deletion gives a tutor a new one of its kind. Each call is recorded, then done through
// the table's checks.
#pragma once

#include "school/services/followup/ServicesSuiviElevesProvisoires.h"

namespace qv {

class TServiceEntrepriseProvisoire : public TIServiceEntrepriseProvisoire {
  QV_CLASSE(TServiceEntrepriseProvisoire)
 public:
  using TIServiceEntrepriseProvisoire::TIServiceEntrepriseProvisoire;
  // The company must exist; its person in charge's civility, or its insurer, becomes the number
  // (0: none), which must designate an existing article.
  void ModifierCiviliteResponsable(Cardinal ANumeroArticle, Cardinal ANumeroCivilite) override;
  void ModifierCompagnieAssurance(Cardinal ANumeroArticle, Cardinal ANumeroCompagnieAssurance) override;
  // Its professional domain likewise (a domain's deletion clears it from its companies).
  void ModifierDomaineProfessionnel(Cardinal ANumeroArticle, Cardinal ANumeroDomaineProfessionnel) override;
};

class TServiceMaitreDeStageProvisoire : public TIServiceMaitreDeStageProvisoire {
  QV_CLASSE(TServiceMaitreDeStageProvisoire)
 public:
  using TIServiceMaitreDeStageProvisoire::TIServiceMaitreDeStageProvisoire;
  // Each tutor's civility becomes the number (0: none), the partial result by the option.
  TRef<IResultat> ModifierCiviliteTableau(const TCardinalDynArray& ATableauArticles, Cardinal ANumero,
                                          TypeOptionOperationTableau AOption) override;
  // The tutor's login record of that kind (own, workspace or CAS) replaced by a new one: a login
  // from his names unique among the tutors' of that kind, a password from the cryptographic
  // source. ERangeError for another kind.
  void AffecterAuthentifiantInitialDeGenre(Cardinal ANumeroArticle, TypeGenreAuthentifiant AGenre) override;
};

// Both stand-ins, registered in AListe over ABase, each unless the list already has a service
// under its GUID.
void CreerServicesEntreprisesProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);

}  // namespace qv
