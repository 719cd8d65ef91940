#include "HttpFetcher.h"

// What the program looks up when it loads this module: a new transport the caller owns.
extern "C" Q_DECL_EXPORT update::Transport *kovaMakeTransport()
{
    return update::HttpFetcher::make().release();
}
