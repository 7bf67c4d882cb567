/*
 * Maps a variant index to a position; text is rejected with error 5 because items carry no keys.
 */
#include "gaugery/model/model_collection.h"

namespace gaugery {

Long PositionFromVariant(const platform::Variant& index) {
    if (index.Type() == platform::VariantType::kString) {
        RaiseStandardError(platform::error_number::kInvalidProcedureCall);
    }
    return index.ToLong();
}

}  // namespace gaugery
