#include "school/stored/people/InstanciateursAutorisations.h"

#include "core/objets/ObjetInterfacable.h"
#include "school/stored/people/GestionnairesAutorisations.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/stored/people/NetTableDor_Authentifiant.h"
#include "school/stored/people/NetTableDor_AutorisationPersonnel.h"
#include "school/stored/people/NetTableDor_AutorisationProfesseur.h"
#include "school/stored/people/NetTableDor_CopieUtilisateur.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_AutorisationPersonnel.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_CopieGroupeUtilisateur.h"
#include "school/tables/people/TableDor_CopieUtilisateur.h"

namespace qv {

namespace {

bool Avant(const TypeVersion& AVersion, std::initializer_list<Byte> ANumeros) {
  return VersionInferieure(AVersion, CreerVersion(ANumeros));
}

// The first version holding the table, for products 1 to 3 (none for the others).
std::vector<Byte> VersionApparition(TypeProduitQuorvale AProduit, std::vector<Byte> ADorvan, std::vector<Byte> AKrt,
                                    std::vector<Byte> AVeltrac) {
  switch (AProduit) {
    case PQV_DORVAN: return ADorvan;
    case PQV_KRT: return AKrt;
    case PQV_VELTRAC: return AVeltrac;
    default: return {};
  }
}

// The post-read step of the teacher profiles of this product's bases before 20: nothing to do.
class TConvertisseurAutorisationProfesseurAvant20_0_0 : public TObjetInterfacable,
                                                         public virtual IConvertisseurPostLecture {
  QV_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
 public:
  TConvertisseurAutorisationProfesseurAvant20_0_0() : TObjetInterfacable(true) {}
  void TraiterPostLecture() override {}
};

// The teacher profiles are the one table of the five that bases older than the single file kept
// in a file of their own (".AUP"): a stored school base registers them with that extension.
template <class TNet>
TNetXi* InstancierProfesseur(TNetBaseMonoFichier& ABase, TXiAutorisationProfesseur* ATable,
                             const std::vector<Byte>& AVersion) {
  if (auto* LBaseDor = dynamic_cast<TNetBaseDor*>(&ABase))
    return LBaseDor->DeclarerTableNet(&FabriqueNetXi<TNet>, TXiAutorisationProfesseur::Classe(), AVersion, u".AUP",
                                      u"AUTORISATIONPROFESSEUR");
  return ABase.InstancierTable<TNet>(ATable, AVersion, u"AUTORISATIONPROFESSEUR");
}

template <class TGestionnaire, class TTable>
void DeclarerGestionnaire(TNetBaseMonoFichier& ABase, TTable* ATable) {
  if (TBaseXi* B = ABase.GetBaseXi())
    B->DeclarerGestionnaireArticlesInitiaux(
        TTable::Classe(), TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaire>(ATable).get()));
}

}  // namespace

TypeFormatAutorisationPersonnel FormatAutorisationPersonnel(const TypeVersion& AVersion) {
  if (Avant(AVersion, {20})) return TypeFormatAutorisationPersonnel::DorAvant2000;
  if (Avant(AVersion, {21})) return TypeFormatAutorisationPersonnel::DorAvant2100;
  return TypeFormatAutorisationPersonnel::Courant;
}

TypeFormatAutorisationProfesseur FormatAutorisationProfesseur(TypeProduitQuorvale AProduit, const TypeVersion& AVersion) {
  using F = TypeFormatAutorisationProfesseur;
  const bool Vlt = AProduit == PQV_VELTRAC, Krt = AProduit == PQV_KRT;
  if (Vlt && Avant(AVersion, {10, 0, 1})) return F::VLTAvant10_0_1;
  if (Vlt && Avant(AVersion, {11})) return F::VLTAvant11_0_0;
  if (Vlt && Avant(AVersion, {12})) return F::VLTAvant12_0_0;
  if (Krt && Avant(AVersion, {16, 0, 2})) return F::KRTAvant16_0_2;
  if (Krt && Avant(AVersion, {16, 0, 2, 4})) return F::KRTAvant16_0_2_4;
  if (Krt && Avant(AVersion, {20})) return F::KRTAvant20_0_0;
  if (Vlt && Avant(AVersion, {20})) return F::VLTAvant20_0_0;
  if (Avant(AVersion, {21})) return F::Avant21_0_0;
  return F::Courant;
}

TNetXi* InstancierAuthentifiant(TNetBaseMonoFichier& ABase, TXiAuthentifiant* ATable) {
  return ABase.InstancierTable<TNetAuthentifiant>(
      ATable, VersionApparition(ABase.GetProduitOrigine(), {20, 0, 0}, {16, 0, 0}, {12, 0, 0}), u"AUTHENTIFIANT");
}

TNetXi* InstancierAutorisationPersonnel(TNetBaseMonoFichier& ABase, TXiAutorisationPersonnel* ATable) {
  const std::vector<Byte> LVersion = VersionApparition(ABase.GetProduitOrigine(), {20, 0, 0}, {16, 0, 0}, {11, 0, 0});
  const String LNom = u"AUTORISATIONPERSONNEL";
  DeclarerGestionnaire<TGestionnaireArticlesInitiauxAutorisationPersonnel>(ABase, ATable);
  switch (FormatAutorisationPersonnel(ABase.GetVersion())) {
    case TypeFormatAutorisationPersonnel::DorAvant2000:
      return ABase.InstancierTable<TNetAutorisationPersonnelDorAvant2000>(ATable, LVersion, LNom);
    case TypeFormatAutorisationPersonnel::DorAvant2100:
      return ABase.InstancierTable<TNetAutorisationPersonnelDorAvant2100>(ATable, LVersion, LNom);
    case TypeFormatAutorisationPersonnel::Courant:
      break;
  }
  return ABase.InstancierTable<TNetAutorisationPersonnel>(ATable, LVersion, LNom);
}

TNetXi* InstancierAutorisationProfesseur(TNetBaseMonoFichier& ABase, TXiAutorisationProfesseur* ATable) {
  using F = TypeFormatAutorisationProfesseur;
  const TypeProduitQuorvale LProduit = ABase.GetProduitOrigine();
  const TypeVersion LVersionBase = ABase.GetVersion();
  const std::vector<Byte> LVersion = VersionApparition(LProduit, {20, 0, 0}, {16, 0, 0}, {});
  DeclarerGestionnaire<TGestionnaireArticlesInitiauxAutorisationProfesseur>(ABase, ATable);
  TNetXi* LTable = nullptr;
  switch (FormatAutorisationProfesseur(LProduit, LVersionBase)) {
    case F::VLTAvant10_0_1: LTable = InstancierProfesseur<TNetAutorisationProfesseurVLTAvant10_0_1>(ABase, ATable, LVersion); break;
    case F::VLTAvant11_0_0: LTable = InstancierProfesseur<TNetAutorisationProfesseurVLTAvant11_0_0>(ABase, ATable, LVersion); break;
    case F::VLTAvant12_0_0: LTable = InstancierProfesseur<TNetAutorisationProfesseurVLTAvant12_0_0>(ABase, ATable, LVersion); break;
    case F::KRTAvant16_0_2: LTable = InstancierProfesseur<TNetAutorisationProfesseurKRTAvant16_0_2>(ABase, ATable, LVersion); break;
    case F::KRTAvant16_0_2_4: LTable = InstancierProfesseur<TNetAutorisationProfesseurKRTAvant16_0_2_4>(ABase, ATable, LVersion); break;
    case F::KRTAvant20_0_0: LTable = InstancierProfesseur<TNetAutorisationProfesseurKRTAvant20_0_0>(ABase, ATable, LVersion); break;
    case F::VLTAvant20_0_0: LTable = InstancierProfesseur<TNetAutorisationProfesseurVLTAvant20_0_0>(ABase, ATable, LVersion); break;
    case F::Avant21_0_0: LTable = InstancierProfesseur<TNetAutorisationProfesseurAvant21_0_0>(ABase, ATable, LVersion); break;
    case F::Courant: LTable = InstancierProfesseur<TNetAutorisationProfesseur>(ABase, ATable, LVersion); break;
  }
  if (LTable && LProduit == PQV_VELTRAC && Avant(LVersionBase, {20}))
    if (TDictionnaireConvertisseurs* C = LTable->GetConvertisseurs();
        C && !C->Get(u"C_Cvt_AutorisationProfesseurAvant20_0_0"))
      C->AjouterTranslateur(u"C_Cvt_AutorisationProfesseurAvant20_0_0",
                            TRef<IInterface>(static_cast<IConvertisseurPostLecture*>(
                                Construire<TConvertisseurAutorisationProfesseurAvant20_0_0>())));
  return LTable;
}

TNetXi* InstancierCopieGroupeUtilisateur(TNetBaseMonoFichier& ABase, TXiCopieGroupeUtilisateur* ATable) {
  return ABase.InstancierTable<TNetCopieGroupeUtilisateur>(ATable, {20, 0, 0}, u"COPIEGROUPEUTILISATEUR");
}

TNetXi* InstancierCopieUtilisateur(TNetBaseMonoFichier& ABase, TXiCopieUtilisateur* ATable) {
  return ABase.InstancierTable<TNetCopieUtilisateur>(ATable, {20, 0, 0}, u"COPIEUTILISATEUR");
}

namespace {

// An instantiator of the list, given the table of its class.
template <class TTable, TNetXi* (*Instancier)(TNetBaseMonoFichier&, TTable*)>
TNetXi* InstancierAvecTable(TNetBaseDor* ANetBase) {
  return Instancier(*ANetBase, ANetBase->GetBaseXi() ? ANetBase->GetBaseXi()->ChercherTable<TTable>() : nullptr);
}

}  // namespace

QV_INSTANCIATEUR_NET_DOR(AUTHENTIFIANT, (&InstancierAvecTable<TXiAuthentifiant, &InstancierAuthentifiant>))
QV_INSTANCIATEUR_NET_DOR(AUTORISATIONPERSONNEL,
                         (&InstancierAvecTable<TXiAutorisationPersonnel, &InstancierAutorisationPersonnel>))
QV_INSTANCIATEUR_NET_DOR(AUTORISATIONPROFESSEUR,
                         (&InstancierAvecTable<TXiAutorisationProfesseur, &InstancierAutorisationProfesseur>))
QV_INSTANCIATEUR_NET_DOR(COPIEGROUPEUTILISATEUR,
                         (&InstancierAvecTable<TXiCopieGroupeUtilisateur, &InstancierCopieGroupeUtilisateur>))
QV_INSTANCIATEUR_NET_DOR(COPIEUTILISATEUR, (&InstancierAvecTable<TXiCopieUtilisateur, &InstancierCopieUtilisateur>))

}  // namespace qv
