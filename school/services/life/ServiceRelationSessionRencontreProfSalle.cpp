// The teachers' rooms: a creation, or the teacher's first link of the session given the room,
// only by a connection that may act for that teacher.
#include "school/services/life/ServiceRelationSessionRencontreProfSalle.h"

#include <algorithm>

#include "school/services/core/IdentiteAppelant.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/life/TableDor_RelationSessionRencontreProfSalle.h"

namespace qv {

void TServiceRelationSessionRencontreProfSalle::Creer(Cardinal ANumeroProfesseur, Cardinal ANumeroSalle,
                                                      Cardinal ANumeroSessionRencontre, Cardinal& ANumeroCree) {
  VerifierAgitPourProfesseur(BaseXi(), ANumeroProfesseur);
  ANumeroCree = CreerArticleVide(FTable, [&](TypeRelationSessionRencontreProfSalle& R) {
    R.NumeroProfesseur = ANumeroProfesseur;
    R.NumeroSalle = ANumeroSalle;
    R.NumeroSessionRencontre = ANumeroSessionRencontre;
  });
}

// The teacher's links in table order, by teacher then session: the first of that session.
void TServiceRelationSessionRencontreProfSalle::AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(
    Cardinal ANumeroProfesseur, Cardinal ANumeroSession, Cardinal ANumeroSalle, Cardinal& ANumeroCree) {
  VerifierAgitPourProfesseur(BaseXi(), ANumeroProfesseur);
  const TCardinalDynArray Liens = FTable->GetListeRelationsProfSalleDeProfesseur(ANumeroProfesseur);
  const auto Premier = std::ranges::find_if(Liens, [&](Cardinal N) {
    return FTable->Lire(N).NumeroSessionRencontre == ANumeroSession;
  });
  if (Premier == Liens.end()) {
    Creer(ANumeroProfesseur, ANumeroSalle, ANumeroSession, ANumeroCree);
    return;
  }
  ANumeroCree = *Premier;
  ModifierSalle(ANumeroCree, ANumeroSalle);
}

QV_SERVICE_LOCAL(TServiceRelationSessionRencontreProfSalle)

}  // namespace qv
