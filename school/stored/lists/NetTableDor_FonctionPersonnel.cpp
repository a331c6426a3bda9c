#include "school/stored/lists/NetTableDor_FonctionPersonnel.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.h"

namespace qv {

TypeGenreFonctionPersonnel GenreFonctionPersonnelDeAvant21(TypeGenreFonctionPersonnelAvant21 AGenre) {
  switch (AGenre) {
    case FPAvant21_Direction: return FP_Direction;
    case FPAvant21_VieScolaire: return FP_VieScolaire;
    case FPAvant21_Encadrement: return FP_Encadrement;
    case FPAvant21_Autre: return FP_Autre;
    case FPAvant21_Administratif: return FP_Administratif;
    default: return FP_Aucune;
  }
}

namespace {

// Both layouts before 21: the fields of the same name copied, the older kind of function translated.
template <class TNet>
void ConvertirFonctionAvant21(const TNetXiDor& ATable, const TNet& ANet, TypeFonctionPersonnel& AXi,
                              TRef<IErreur>& AErreur) {
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  AXi.GenreFonction = GenreFonctionPersonnelDeAvant21(
      EnumerationStockee<TypeGenreFonctionPersonnelAvant21>(static_cast<Cardinal>(ANet.GenreFonction), AErreur));
  if (AXi.OrigineCreation == TypeOrigineCreationFonctionPersonnel::OCFP_AssistanteSociale) AXi.GenreFonction = FP_Autre;
}

// The built-in functions' names, by origin (1 to 5).
constexpr const char16_t* cNomsFonctions[] = {u"Professeur", u"Assistante sociale", u"Proviseur", u"Surveillant", u"CPE"};

}  // namespace

TypeOrigineCreationFonctionPersonnel OrigineFonctionPersonnelDeNom(StringView ANom) {
  for (size_t I = 0; I < std::size(cNomsFonctions); ++I)
    if (ANom == cNomsFonctions[I]) return static_cast<TypeOrigineCreationFonctionPersonnel>(I + 1);
  return TypeOrigineCreationFonctionPersonnel::OCFP_Utilisateur;
}

void TNetFonctionPersonnelDorAvant2100::ConvertirNetEnXi(const TypeNetFonctionPersonnelDorAvant2100& ANet,
                                                        TypeFonctionPersonnel& AXi, TRef<IErreur>& AErreur, Integer) {
  ConvertirFonctionAvant21(*this, ANet, AXi, AErreur);
}

void TNetFonctionPersonnelDorAvant2000::ConvertirNetEnXi(const TypeNetFonctionPersonnelDorAvant2000& ANet,
                                                        TypeFonctionPersonnel& AXi, TRef<IErreur>& AErreur, Integer) {
  ConvertirFonctionAvant21(*this, ANet, AXi, AErreur);
}

// The five built-in functions (teacher, social worker, head, supervisor, CPE): each is the
// function of its origin, else the one of its name (kept as it is), else (not on a read-only
// base) a new one created through the staff functions' service; each found is protected by the
// table, the teacher's remembered as such. A failed creation is journalled.
void TGestionnaireArticlesInitiauxFonctionPersonnel::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiFonctionPersonnel* Table = BaseXiDor().Table<TXiFonctionPersonnel>();
  if (!Table) return;
  for (Integer I = 1; I <= static_cast<Integer>(std::size(cNomsFonctions)); ++I) {
    const auto Origine = static_cast<TypeOrigineCreationFonctionPersonnel>(I);
    TypeFonctionPersonnel Fonction{};
    Fonction.OrigineCreation = Origine;
    Fonction.Nom = cNomsFonctions[I - 1];
    Fonction.GenreFonction = TXiFonctionPersonnel::GenreDeOrigine(Origine);
    const Cardinal Numero = TrouverOuCreer(
        *Table, Origine, [&] { return Table->NumeroDeOrigine(Origine); }, [&] { return Table->NumeroDeNom(Fonction.Nom); },
        [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerFonctionPersonnel(B, Fonction); }, false, ALectureSeule,
        u"TGestionnaireArticlesInitiauxFonctionPersonnel");
    if (Numero != 0) Table->ProtegerArticle(Numero);
  }
}

QV_INSTANCIATEUR_NET_DOR(FONCTIONPERSONNEL, &TInstanciateurFonctionPersonnel::Instancier)

}  // namespace qv
