#include "school/services/communication/ImplServiceDor_DozeZodUtilisateur.h"

#include "common/ServiceDozeZod.interface.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceDozeZodUtilisateur, TServiceDorvan)

TServiceDozeZodUtilisateur::TServiceDozeZodUtilisateur(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                                       TBaseXiDor* ABaseXiDor)
    : TServiceDorvan(AListeProxies, ANetBase, ABaseXiDor) {
  Recenser<IServiceDozeZodUtilisateur>(MasqueServicesBaseScolaire());
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceDozeZodUtilisateur, AListeProxies, BaseXi());
}

template <class TTable>
void TServiceDozeZodUtilisateur::CreerCompte(Cardinal ANumero, const String& AEmail, const String& AMotDePasse) {
  TTable* Table = TableDeBase<TTable>(BaseXi());
  VerifierArticleModifiable(Table, ANumero);
  DansTransaction(this, [&] {
    typename TTable::TEnregistrement Personne;
    Table->LireArticleExistant(ANumero, Personne);
    Cardinal Compte = 0;
    ServiceRecense<IServiceDozeZod>(ListeProxies())->Creer(AEmail, AMotDePasse, Compte);
    Personne.NumeroDozeZod = Compte;
    Table->Modifier(ANumero, Personne);
  });
}

void TServiceDozeZodUtilisateur::CreerDozeZodProfesseur(Cardinal ANumeroProfesseur, const String& AEmail,
                                                        const String& AMotDePasse) {
  CreerCompte<TXiProfesseur>(ANumeroProfesseur, AEmail, AMotDePasse);
}
void TServiceDozeZodUtilisateur::CreerDozeZodEleve(Cardinal ANumeroEleve, const String& AEmail, const String& AMotDePasse) {
  CreerCompte<TXiEleve>(ANumeroEleve, AEmail, AMotDePasse);
}
void TServiceDozeZodUtilisateur::CreerDozeZodResponsable(Cardinal ANumeroResponsable, const String& AEmail,
                                                         const String& AMotDePasse) {
  CreerCompte<TXiResponsable>(ANumeroResponsable, AEmail, AMotDePasse);
}
void TServiceDozeZodUtilisateur::CreerDozeZodPersonnel(Cardinal ANumeroPersonnel, const String& AEmail,
                                                       const String& AMotDePasse) {
  CreerCompte<TXiPersonnel>(ANumeroPersonnel, AEmail, AMotDePasse);
}

QV_SERVICE_LOCAL(TServiceDozeZodUtilisateur)

}  // namespace qv
