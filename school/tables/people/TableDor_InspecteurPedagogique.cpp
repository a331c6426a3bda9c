#include "school/tables/people/TableDor_InspecteurPedagogique.h"

#include "school/tables/lists/TableDor_Coordonnees.h"

#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "tables/TableDor.h"

namespace qv {

void TXiInspecteurPedagogique::LireCoordonnees(Cardinal ANumero, TypeCoordonnees& ACoordonnees) const {
  TypeInspecteurPedagogique L{};
  if (LireArticle(ANumero, L) && FCoordonnees && FCoordonnees->LireArticle(L.NumeroCoordonnees, ACoordonnees)) return;
  ACoordonnees = TypeCoordonnees{};
  if (FCoordonnees) FCoordonnees->InitialiserContenu(ACoordonnees);
}

namespace {

// A field of the supervisor's address record (see LireCoordonnees).
template <class V>
V ChampCoordonneesInspecteur(const TXiInspecteurPedagogique& ATable, Cardinal ANumero, V TypeCoordonnees::*AChamp) {
  TypeCoordonnees L;
  ATable.LireCoordonnees(ANumero, L);
  return L.*AChamp;
}

}  // namespace

Cardinal TXiInspecteurPedagogique::VilleDInspecteur(Cardinal ANumero) const {
  return ChampCoordonneesInspecteur(*this, ANumero, &TypeCoordonnees::NumeroVille);
}
Boolean TXiInspecteurPedagogique::SMSAutoriseInspecteur(Cardinal ANumero) const {
  return ChampCoordonneesInspecteur(*this, ANumero, &TypeCoordonnees::SMSAutorise);
}
Boolean TXiInspecteurPedagogique::EmailAutoriseInspecteur(Cardinal ANumero) const {
  return ChampCoordonneesInspecteur(*this, ANumero, &TypeCoordonnees::EmailAutorise);
}
Boolean TXiInspecteurPedagogique::CourrierPapierAutoriseInspecteur(Cardinal ANumero) const {
  return ChampCoordonneesInspecteur(*this, ANumero, &TypeCoordonnees::CourrierPapierAutorise);
}

void TXiInspecteurPedagogique::InitialiserContenu(TypeInspecteurPedagogique& AEnregistrement) {
  TXiInspecteurPedagogique_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.EstExtrait = true;
}

Cardinal TXiInspecteurPedagogique::ChercherParNomPrenomSansAccents(StringView ANom, StringView APrenom,
                                                                   bool ASansAccents) const {
  if (!ASansAccents) return ChercherParNomPrenom(String(ANom), String(APrenom));
  TypeInspecteurPedagogique LCle{};
  LCle.Nom = NomReduit(ANom);
  LCle.Prenom = NomReduit(APrenom);
  return ChercherSansCasseNiAccents(FIndexNomPrenom, LCle, 0, [&](const TypeInspecteurPedagogique& A) {
    return !ChainesDifferentesSansCasseNiAccents(A.Nom, ANom) && !ChainesDifferentesSansCasseNiAccents(A.Prenom, APrenom);
  });
}

void TXiInspecteurPedagogique::NumerosInspecteursDAuthentifiant(Cardinal ANumero, TCardinalDynArray& ANumeros) const {
  ANumeros = ListeNumerosDeChamp(FIndexAuthentifiant, &TypeInspecteurPedagogique::NumeroAuthentifiant, ANumero);
}
void TXiInspecteurPedagogique::NumerosInspecteursDAuthentifiantCAS(Cardinal ANumero,
                                                                   TCardinalDynArray& ANumeros) const {
  ANumeros = ListeNumerosDeChamp(FIndexAuthentifiantCAS, &TypeInspecteurPedagogique::NumeroAuthentifiantCAS, ANumero);
}
void TXiInspecteurPedagogique::NumerosInspecteursDAuthentifiantENT(Cardinal ANumero,
                                                                   TCardinalDynArray& ANumeros) const {
  ANumeros = ListeNumerosDeChamp(FIndexAuthentifiantENT, &TypeInspecteurPedagogique::NumeroAuthentifiantENT, ANumero);
}
void TXiInspecteurPedagogique::NumerosInspecteursDeCivilite(Cardinal ANumero, TCardinalDynArray& ANumeros) const {
  ANumeros = ListeNumerosDeChamp(FIndexCivilite, &TypeInspecteurPedagogique::NumeroCivilite, ANumero);
}

void TXiInspecteurPedagogique::NumerosInspecteursDeVille(Cardinal AVille, TCardinalDynArray& ANumeros) const {
  ANumeros.clear();
  for (Cardinal N : ListeNumeros())
    if (VilleDInspecteur(N) == AVille) ANumeros.push_back(N);
}

Cardinal TXiInspecteurPedagogique::NombreInspecteursDeVille(Cardinal AVille) const {
  TCardinalDynArray L;
  NumerosInspecteursDeVille(AVille, L);
  return static_cast<Cardinal>(L.size());
}

}  // namespace qv
