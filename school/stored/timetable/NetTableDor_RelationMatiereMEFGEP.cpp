#include "school/stored/timetable/NetTableDor_RelationMatiereMEFGEP.h"

#include <type_traits>

#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/stored/teaching/NetTableDor_MEF.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/lists/TableDor_MEFGEP.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MatiereGEP.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEFGEP.h"
#include "school/tables/timetable/TableDor_RelationMatiereMatiereGEP.h"
#include "store/ExceptionsNet.h"

namespace qv {

namespace {

// An older link: its subject and curriculum looked up (required); a failing lookup drops the
// record with its error, otherwise the link is kept for the conversion and no article is made.
template <class TNet>
void ConvertirRelationMatiereMEFAncienne(const TNetXiDor& ATable, const TNet& ANet, TypeRelationMatiereMEFGEP&,
                                         TRef<IErreur>& AErreur, Integer) {
  Cardinal IdentMEF = ANet.IdentMEF;
  if constexpr (!std::is_same_v<TNet, TypeNetRelationMatiereMEFVLTAvantDorvan>) {
    const TDictionnaireConvertisseurs* C = ATable.GetConvertisseurs();
    IdentMEF = C ? C->Translater(cTranslateurMEFVltAvant12, IdentMEF) : 0;
  }
  TRef<IErreur> Erreur;
  const Cardinal Matiere = ATable.IdentVersNumero<TXiMatiere>(ANet.IdentMatiere, true, Erreur, u"IdentMatiere", ANet.Ident);
  const Cardinal MEF = ATable.IdentVersNumero<TXiMEF>(IdentMEF, true, Erreur, u"IdentMEF", ANet.Ident);
  if (Erreur) throw EExceptionDeserialisationArticle(TRef<IResultat>(Erreur));
  if (auto* Conversion = ConvertisseurAvantDorvan<TConvertisseurRelationMatiereMEFVLTAvantDorvan>(
          ATable.GetConvertisseurs(), CNomConvertisseurRelationMatiereMEFVLT))
    Conversion->Ajouter({Matiere, MEF, ANet.ModaliteDElection});
  AErreur = TRef<IErreur>(Creer<TErreurAbandonLectureArticle>().get());
}

}  // namespace

QV_CONVERSIONS_RelationMatiereMEFGEP

void TConvertisseurRelationMatiereMEFVLTAvantDorvan::Convertir(const TypeRelationLue& ARelation,
                                                              Cardinal AEtablissementPrincipal) {
  const Cardinal MatiereGEP = TableDeLaBase<TXiRelationMatiereMatiereGEP>(FBase).ChercherMatiereGEPDeLEtablissement(
      ARelation.NoMatiere, AEtablissementPrincipal);
  if (MatiereGEP == 0) return;
  TXiMEF& Curricula = TableDeLaBase<TXiMEF>(FBase);
  if (!Curricula.ArticleExiste(ARelation.NoMEF)) return;
  TypeMEF M = Curricula.Lire(ARelation.NoMEF);
  if (!TableDeLaBase<TXiMEFGEP>(FBase).ArticleExiste(M.NumeroMEFGEP)) {
    M.NumeroMEFGEP = CreerDansTable<TXiMEFGEP>(FBase, [&](TypeMEFGEP& N) {
      N.Matricule = M.Matricule;
      N.Code = M.Code;
      N.Code2 = M.Code2;
      N.Libelle = M.Libelle;
      N.LibelleLong = M.LibelleLong;
    });
    Curricula.Modifier(ARelation.NoMEF, M);
  }
  CreerDansTable<TXiRelationMatiereMEFGEP>(FBase, [&](TypeRelationMatiereMEFGEP& L) {
    L.NumeroMatiereGEP = MatiereGEP;
    L.NumeroMEFGEP = M.NumeroMEFGEP;
    L.ModaliteDElection = ARelation.Modalite;
  });
}

void TConvertisseurRelationMatiereMEFVLTAvantDorvan::TraiterPostLecture() {
  if (!FBase || FRelations.empty()) return;
  const auto* Etablissements = FBase->ChercherTable<TXiEtablissementBase>();
  const Cardinal Principal = Etablissements ? Etablissements->GetNumeroEtablissementPrincipal() : 0;
  for (const TypeRelationLue& R : FRelations)
    ConvertirDansSaTransaction(FBase, CNomConvertisseurRelationMatiereMEFVLT, [&] {
      Convertir(R, Principal);
      return true;
    });
}

TNetXi* TInstanciateurRelationMatiereMEFGEP::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  TDictionnaireConvertisseurs* C = Table ? Table->GetConvertisseurs() : nullptr;
  if (C && ANetBase->GetProduitOrigine() == PQV_VELTRAC && VersionInferieure(ANetBase->GetVersion(), CreerVersion({20})) &&
      !C->Get(CNomConvertisseurRelationMatiereMEFVLT))
    C->AjouterTranslateur(CNomConvertisseurRelationMatiereMEFVLT,
                          TRef<IInterface>(static_cast<IConvertisseurPostLecture*>(
                              Construire<TConvertisseurRelationMatiereMEFVLTAvantDorvan>(ANetBase->GetBaseXi()))));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(RELATIONMATIEREMEFGEP, &TInstanciateurRelationMatiereMEFGEP::Instancier)

}  // namespace qv
